#include "window.h"

#include <QApplication>
#include <QPalette>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "internal/caption_fit.h"
#include "internal/colors.h"
#include "internal/control_widget.h"
#include "internal/frame_watch.h"
#include "internal/menu_qt.h"
#include "internal/window_widget.h"
#include "label.h"
#include "screen.h"

namespace rt {
namespace {

std::vector<std::shared_ptr<Window>>& Live() {
  static std::vector<std::shared_ptr<Window>> windows;
  return windows;
}

// Closed windows wait here for the next turn of the event loop: a window
// cannot go while its own close event is still running.
std::vector<std::shared_ptr<Window>>& Closed() {
  static std::vector<std::shared_ptr<Window>> windows;
  return windows;
}

}  // namespace

Window::Window() : widget_(std::make_unique<WindowWidget>(*this)) {
  widget_->setAutoFillBackground(true);
  WatchFrame(*this);
}

// The controls' widgets go with the window's widget tree, their one owner.
Window::~Window() {
  for (const Ref<Control>& c : controls_) c->DetachFromWindow();
  controls_.clear();
}

void Window::Constructor() {
  Layout();
  CreateControls();
  // At the designed size, before the opening gives the window another.
  FitCaptions(*this);
  AddMenuHandlers();
  InstallMenuShortcuts(*this);
  Live().push_back(shared_from_this());
  opened_ = true;
  try {
    Event_Open();
  } catch (...) {
    Unregister();
    throw;
  }
  // After the opening, which may resize the window or put it where it was.
  if (!placed_) Place();
  if (visible_) Show();
}

// The first placement: centred on the main screen at the window's size.
void Window::Place() {
  Ref<ScreenInfo> screen = Screen(0);
  if (!screen) return;
  QRect g = widget_->geometry();
  g.moveTo(int(screen->Left() + (screen->Width() - g.width()) / 2),
           int(screen->Top() + (screen->Height() - g.height()) / 2));
  widget_->setGeometry(g);
}

void Window::Unregister() {
  auto& live = Live();
  for (const auto& w : live)
    if (w.get() == this) Closed().push_back(w);
  QTimer::singleShot(0, [] { Closed().clear(); });
  live.erase(std::remove_if(live.begin(), live.end(), [this](const auto& w) { return w.get() == this; }),
             live.end());
  opened_ = false;
  pressed_control_.reset();
}

bool Window::Event_CancelClose(bool) { return false; }
bool Window::Event_MouseDown(Int64, Int64) { return false; }
void Window::Event_MouseUp(Int64, Int64) {}
void Window::Event_MouseMove(Int64, Int64) {}

Int64 Window::Left() const { return widget_->geometry().x(); }
Int64 Window::Top() const { return widget_->geometry().y(); }
Int64 Window::Width() const { return widget_->geometry().width(); }
Int64 Window::Height() const { return widget_->geometry().height(); }

void Window::Left(Int64 v) {
  QRect g = widget_->geometry();
  g.moveLeft(int(v));
  widget_->setGeometry(g);
  placed_ = true;
}

void Window::Top(Int64 v) {
  QRect g = widget_->geometry();
  g.moveTop(int(v));
  widget_->setGeometry(g);
  placed_ = true;
}

void Window::Width(Int64 v) {
  QRect g = widget_->geometry();
  g.setWidth(int(v));
  widget_->setFixedSize(g.size());
  widget_->setGeometry(g);
  FitFocus();
}

void Window::Height(Int64 v) {
  QRect g = widget_->geometry();
  g.setHeight(int(v));
  widget_->setFixedSize(g.size());
  widget_->setGeometry(g);
  FitFocus();
}

bool Window::Shows(const RectControl& c) const {
  return c.Left() >= 0 && c.Top() >= 0 && c.Left() + c.Width() <= Width() && c.Top() + c.Height() <= Height();
}

void Window::FitFocus(RectControl& control) const { control.FitFocus(Shows(control)); }

// The forms show different parts of one window: whatever leaves the shown
// part gives up the focus, whatever comes into it takes its own again.
void Window::FitFocus() {
  for (const Ref<Control>& c : controls_)
    if (auto* r = dynamic_cast<RectControl*>(c.get())) FitFocus(*r);
}

std::string Window::Title() const { return widget_->windowTitle().toStdString(); }
void Window::Title(const std::string& v) { widget_->setWindowTitle(QString::fromStdString(v)); }

// A window with a colour of its own paints it, and its captions in their
// designed colours, whatever the desktop's theme; one without (HasBackColor
// False) follows the theme throughout, so it stays legible in a dark one.
void Window::BackColor(Color v) {
  back_color_ = v;
  ApplyBackground();
}

void Window::HasBackColor(bool v) {
  has_back_color_ = v;
  ApplyBackground();
}

void Window::ApplyBackground() {
  // An empty palette inherits all of the theme, also when the theme changes.
  widget_->setPalette(has_back_color_ ? OwnColourPalette(back_color_) : QPalette());
  // Labels show their designed colours only on a window's own colour.
  for (const Ref<Control>& c : controls_)
    if (auto* label = dynamic_cast<Label*>(c.get())) label->TextColor(label->TextColor());
}

bool Window::Visible() const { return opened_ ? widget_->isVisible() : visible_; }

// Before the window opens this is the record's wish, honoured after Event_Open.
void Window::Visible(bool v) {
  visible_ = v;
  if (opened_) v ? Show() : Hide();
}

namespace {

bool HasFlag(const QWidget& widget, Qt::WindowType flag) { return widget.windowFlags().testFlag(flag); }

}  // namespace

bool Window::CloseButton() const { return HasFlag(*widget_, Qt::WindowCloseButtonHint); }
void Window::CloseButton(bool v) { widget_->setWindowFlag(Qt::WindowCloseButtonHint, v); }
bool Window::MinimizeButton() const { return HasFlag(*widget_, Qt::WindowMinimizeButtonHint); }
void Window::MinimizeButton(bool v) { widget_->setWindowFlag(Qt::WindowMinimizeButtonHint, v); }
bool Window::MaximizeButton() const { return HasFlag(*widget_, Qt::WindowMaximizeButtonHint); }
void Window::MaximizeButton(bool v) { widget_->setWindowFlag(Qt::WindowMaximizeButtonHint, v); }

// Show is how the program brings a window to the user, so a minimised one
// comes back too (keeping a maximised state).
void Window::Show() {
  widget_->setWindowState(widget_->windowState() & ~Qt::WindowMinimized);
  widget_->show();
  widget_->raise();
  widget_->activateWindow();
}

void Window::Hide() { widget_->hide(); }
void Window::Close() { widget_->close(); }

void Window::_AddControl(const std::string& name, Ref<Control> control) {
  control->Name(name);
  controls_.push_back(std::move(control));
}

Ref<Control> Window::_ControlByName(std::string_view name) const {
  for (const Ref<Control>& c : controls_)
    if (c->Name() == name) return c;
  return nullptr;
}

Ref<Control> Window::_ControlByNameIndex(std::string_view name, Int64 index) const {
  for (const Ref<Control>& c : controls_)
    if (c->Name() == name && c->Index() == index) return c;
  return nullptr;
}

void Window::_AddMenuHandler(const std::string& itemName, std::function<bool()> handler) {
  menu_handlers_[itemName] = std::move(handler);
}

const std::function<bool()>* Window::MenuHandler(std::string_view itemName) const {
  auto it = menu_handlers_.find(itemName);
  return it == menu_handlers_.end() ? nullptr : &it->second;
}

namespace {

// Later controls lie above earlier ones.
template <class Wanted>
RectControl* Topmost(const std::vector<Ref<Control>>& controls, Int64 x, Int64 y, Wanted wanted) {
  for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
    auto* c = dynamic_cast<RectControl*>(it->get());
    if (c && c->RoutesMouse() && c->Visible() && c->Contains(x, y) && wanted(*c)) return c;
  }
  return nullptr;
}

}  // namespace

RectControl* Window::ControlAt(Int64 x, Int64 y) const {
  return Topmost(controls_, x, y, [](const RectControl& c) { return c.HandlesMouse(); });
}

RectControl* Window::HelpAt(Int64 x, Int64 y) const {
  return Topmost(controls_, x, y, [](const RectControl& c) { return !c.HelpTag().empty(); });
}

void Window::PointerPressed(Int64 x, Int64 y) {
  pressed_control_.reset();
  pressed_window_ = false;
  if (RectControl* c = ControlAt(x, y); c && c->Enabled() && c->MouseDown) {
    auto keep = std::static_pointer_cast<RectControl>(c->shared_from_this());
    if (c->MouseDown(*c, x - c->Left(), y - c->Top())) {
      pressed_control_ = std::move(keep);
      return;
    }
  }
  pressed_window_ = Event_MouseDown(x, y);
}

void Window::PointerReleased(Int64 x, Int64 y) {
  if (auto c = std::move(pressed_control_)) {
    pressed_control_.reset();
    if (c->MouseUp) c->MouseUp(*c, x - c->Left(), y - c->Top());
  } else if (pressed_window_) {
    pressed_window_ = false;
    Event_MouseUp(x, y);
  }
}

void Window::PointerMoved(Int64 x, Int64 y) {
  RectControl* c = ControlAt(x, y);
  auto before = hovered_.lock();
  if (before.get() != c) {
    if (auto* old = dynamic_cast<RectControl*>(before.get()); old && old->MouseExit) old->MouseExit(*old);
    hovered_.reset();
    if (c) hovered_ = c->shared_from_this();
    if (c && c->MouseEnter) c->MouseEnter(*c);
  }
  if (c && c->MouseMove)
    c->MouseMove(*c, x - c->Left(), y - c->Top());
  else
    Event_MouseMove(x, y);
}

void Window::PointerEntered() { Event_MouseEnter(); }

void Window::PointerLeft() {
  if (auto* old = dynamic_cast<RectControl*>(hovered_.lock().get()); old && old->MouseExit) old->MouseExit(*old);
  hovered_.reset();
  Event_MouseExit();
}

WindowWidget* Window::ContentWidget() const { return widget_.get(); }

void Window::SetOpacity(float value) {
  opacity_ = value;
  opacity_set_ = true;
  widget_->setWindowOpacity(double(value));
}

void Window::ApplyOpacity() {
  if (QWindow* native = widget_->windowHandle(); native && opacity_set_) native->setOpacity(double(opacity_));
}

const PropertyTable& Window::Table() {
  using W = Window;
  static const PropertyTable table(nullptr, {
      Prop<W, Int64>("Width", PropType::Int64, &W::Width, &W::Width),
      Prop<W, Int64>("Height", PropType::Int64, &W::Height, &W::Height),
      Prop<W>("Title", PropType::Text, &W::Title, &W::Title),
      Prop<W, bool>("Visible", PropType::Boolean, &W::Visible, &W::Visible),
      Prop<W, bool>("HasBackColor", PropType::Boolean, &W::HasBackColor, &W::HasBackColor),
      Prop<W, Color>("BackColor", PropType::Color, &W::BackColor, &W::BackColor),
      StoredProp("MinWidth", PropType::Int64),
      StoredProp("MinHeight", PropType::Int64),
      StoredProp("MaxWidth", PropType::Int64),
      StoredProp("MaxHeight", PropType::Int64),
      StoredProp("Frame", PropType::Int64),
      Prop<W, bool>("CloseButton", PropType::Boolean, &W::CloseButton, &W::CloseButton),
      StoredProp("Resizeable", PropType::Boolean),
      Prop<W, bool>("MaximizeButton", PropType::Boolean, &W::MaximizeButton, &W::MaximizeButton),
      Prop<W, bool>("MinimizeButton", PropType::Boolean, &W::MinimizeButton, &W::MinimizeButton),
      StoredProp("FullScreenButton", PropType::Boolean),
      StoredProp("Composite", PropType::Boolean),
      StoredProp("MacProcID", PropType::Int64),
      StoredProp("FullScreen", PropType::Boolean),
      StoredProp("LiveResize", PropType::Boolean),
      StoredProp("Placement", PropType::Int64),
      StoredProp("MenuBarVisible", PropType::Boolean),
  });
  return table;
}

Ref<Window> _GetImplicitWindow(std::string_view fullName) {
  for (const auto& w : Live())
    if (w->FullName() == fullName) return w;
  return nullptr;
}

std::vector<Ref<Window>> LiveWindows() { return {Live().begin(), Live().end()}; }

void DropAllWindows() {
  Live().clear();
  Closed().clear();
}

namespace WindowExtensions {
void Opacity(Window& window, float value) { window.SetOpacity(value); }
}  // namespace WindowExtensions

}  // namespace rt
