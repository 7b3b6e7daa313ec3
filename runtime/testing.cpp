/*
 * Reads what Qt's widgets actually hold for a control or window (geometry, font, palette, flags,
 * focus chain), so tests can compare the runtime's state with the platform's. ForgetRun resets
 * process-wide state between tests: windows first, then the application object, Qt's remembered
 * exit, the runtime's quit request and the window icon.
 */
#include "testing.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "application.h"
#include "control.h"
#include "internal/colors.h"
#include "internal/control_widget.h"
#include "internal/window_widget.h"
#include "window.h"

namespace rt::for_tests {
namespace {

std::string TextOf(const QWidget& widget) {
  if (auto* label = qobject_cast<const QLabel*>(&widget)) return label->text().toStdString();
  // QAbstractButton covers push buttons, check boxes and radio buttons; any other widget gives
  // empty text.
  if (auto* button = qobject_cast<const QAbstractButton*>(&widget)) return button->text().toStdString();
  return {};
}

// Qt remembers an exit asked for outside any event loop and ends every later
// loop at once, a modal dialog's too; a loop of its own clears that. (Run
// always: a test may have forgotten its quit request already.)
void ClearPlatformQuit() {
  // The zero timer fires only once exec runs, so exec clears the remembered exit and returns at
  // once.
  QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
  QCoreApplication::exec();
}

}  // namespace

bool LookOf(const Control& control, WidgetLook& look) {
  const QWidget* widget = control.Widget<QWidget>();
  if (!widget) return false;
  const QRect g = widget->geometry();
  look.left = g.left();
  look.top = g.top();
  look.width = g.width();
  look.height = g.height();
  look.text = TextOf(*widget);
  look.font_family = widget->font().family().toStdString();
  look.pixel_size = widget->fontInfo().pixelSize();
  look.bold = widget->fontInfo().bold();
  const QColor ink = widget->palette().color(widget->foregroundRole());
  look.text_color = RGB(ink.red(), ink.green(), ink.blue());
  // Measured against its own window, so a control counts as visible whenever it would show with
  // that window, shown or not.
  look.visible = widget->isVisibleTo(widget->window());
  look.enabled = widget->isEnabled();
  auto* push = qobject_cast<const QPushButton*>(widget);
  look.is_default = push && push->isDefault();
  auto* toggle = qobject_cast<const QAbstractButton*>(widget);
  // False for a button that cannot be checked, since isChecked is false there.
  look.checked = toggle && toggle->isChecked();
  // For widgets other than sliders, value, minimum and maximum keep what look already held.
  if (auto* slider = qobject_cast<const QSlider*>(widget)) {
    look.value = slider->value();
    look.minimum = slider->minimum();
    look.maximum = slider->maximum();
  }
  return true;
}

double PlatformOpacity(const Window& window) {
  const QWidget* widget = window.ContentWidget();
  const QWindow* native = widget->windowHandle();
  // A widget not yet shown may have no native QWindow; then the opacity set on the widget is read.
  return native ? native->opacity() : widget->windowOpacity();
}

TitleBar PlatformTitleBar(const Window& window) {
  const QWidget& widget = *window.ContentWidget();
  const Qt::WindowFlags flags = widget.windowFlags();
  return {flags.testFlag(Qt::WindowCloseButtonHint), flags.testFlag(Qt::WindowMinimizeButtonHint),
          flags.testFlag(Qt::WindowMaximizeButtonHint), widget.minimumSize() != widget.maximumSize()};
}

std::vector<const Control*> FocusOrder(const Window& window) {
  std::vector<const Control*> order;
  const QWidget* content = window.ContentWidget();
  // The focus chain is circular: the walk starts after the content widget and stops on returning
  // to it, so the order follows the chain, not Controls().
  for (const QWidget* w = content->nextInFocusChain(); w && w != content; w = w->nextInFocusChain())
    for (const Ref<Control>& c : window.Controls())
      if (c->Widget<QWidget>() == w) order.push_back(c.get());
  return order;
}

void ForgetRun() {
  // Windows go before the application object is unregistered, and Qt's exit is cleared before the
  // runtime's own quit request.
  DropAllWindows();
  _RuntimeRegisterAppObject(nullptr);
  ClearPlatformQuit();
  ResetQuitRequest();
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) QGuiApplication::setWindowIcon(QIcon());
}

}  // namespace rt::for_tests
