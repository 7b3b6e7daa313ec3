#include "internal/window_widget.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolTip>

#include "buttons.h"
#include "handlers.h"
#include "internal/menu_qt.h"

namespace rt {

WindowWidget::WindowWidget(Window& window) : QWidget(nullptr), window_(window) {
  setMouseTracking(true);
  setAttribute(Qt::WA_DeleteOnClose, false);
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::WindowMinimizeButtonHint | Qt::CustomizeWindowHint);
}

void WindowWidget::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return QWidget::mousePressEvent(e);
  const QPoint p = e->position().toPoint();
  RunHandler([&] { window_.PointerPressed(p.x(), p.y()); });
}

void WindowWidget::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(e);
  const QPoint p = e->position().toPoint();
  RunHandler([&] { window_.PointerReleased(p.x(), p.y()); });
}

void WindowWidget::mouseMoveEvent(QMouseEvent* e) {
  if (e->buttons() != Qt::NoButton) return;  // a drag is no move
  const QPoint p = e->position().toPoint();
  RunHandler([&] { window_.PointerMoved(p.x(), p.y()); });
}

void WindowWidget::enterEvent(QEnterEvent*) {
  RunHandler([&] { window_.PointerEntered(); });
}

void WindowWidget::leaveEvent(QEvent*) {
  RunHandler([&] { window_.PointerLeft(); });
}

void WindowWidget::closeEvent(QCloseEvent* e) {
  bool cancel = false;
  bool closed = false;
  RunHandler([&] {
    cancel = window_.Event_CancelClose(false);
    if (cancel) return;
    window_.Event_Close();
    closed = true;
  });
  // A close that raised an error leaves the window open, so nothing is left
  // running without a window.
  if (!closed) {
    e->ignore();
    return;
  }
  e->accept();
  window_.Unregister();
}

// Return presses the default button, but only one the user can see.
void WindowWidget::keyPressEvent(QKeyEvent* e) {
  if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) return QWidget::keyPressEvent(e);
  for (const Ref<Control>& c : window_.Controls()) {
    auto* button = dynamic_cast<PushButton*>(c.get());
    if (button && button->Default() && button->Visible() && button->Enabled() && window_.Shows(*button)) {
      RunHandler([button] { button->Push(); });
      return;
    }
  }
}

void WindowWidget::contextMenuEvent(QContextMenuEvent* e) { PopupMenuBar(window_, e->globalPos()); }

bool WindowWidget::event(QEvent* e) {
  if (e->type() == QEvent::ToolTip) {
    // Labels and canvases leave the mouse to the window, so their help tags
    // are shown from here.
    auto* help = static_cast<QHelpEvent*>(e);
    RectControl* c = window_.HelpAt(help->pos().x(), help->pos().y());
    if (c)
      QToolTip::showText(help->globalPos(), QString::fromStdString(c->HelpTag()), this);
    else
      QToolTip::hideText();
    return true;
  }
  // The native window is made (again) on the first show and after a change
  // of flags; it then starts from Qt's 8-bit copy of the opacity.
  if (e->type() == QEvent::WinIdChange || e->type() == QEvent::Show) window_.ApplyOpacity();
  return QWidget::event(e);
}

}  // namespace rt
