/*
 * Each setter stores the value in the control's own field and then mirrors it onto the platform
 * widget, if one still exists, so state survives the widget's deletion by its window. Geometry
 * changes go through the virtual ApplyGeometry, enabling through ApplyEnabled and font changes
 * through ApplyFont, so a subclass that overrides one of these sees every change of that kind.
 * Each class's property table is built once, on first use, and is given its base class's table
 * first, with Control's given none.
 */
#include "control.h"

#include <QFont>

#include "internal/control_widget.h"
#include "internal/fonts.h"
#include "window.h"

namespace rt {

// widget_ is never null after this line, because the destructor dereferences it without a check.
Control::Control(rt::Window& window) : window_(&window), widget_(std::make_unique<WidgetGuard>()) {}

// A control that goes while its window stays takes its widget out of the
// tree: the widget's events would otherwise reach a control that is gone.
Control::~Control() { delete widget_->widget.data(); }

// A control detached from its window has no parent to offer, so this returns null.
WindowWidget* Control::Parent() const {
  return window_ ? static_cast<WindowWidget*>(window_->ContentWidget()) : nullptr;
}

const PropertyTable& Control::Table() {
  static const PropertyTable table(nullptr, {
      Prop<Control>("Name", PropType::Text, &Control::Name, &Control::Name),
      Prop<Control, Int64>("Index", PropType::Int64, &Control::Index, &Control::Index),
  });
  return table;
}

// Each geometry setter stores before applying, because ApplyGeometry reads all five fields at
// once, not just the one that changed.
void RectControl::Left(Int64 v) {
  left_ = v;
  ApplyGeometry();
}
void RectControl::Top(Int64 v) {
  top_ = v;
  ApplyGeometry();
}
void RectControl::Width(Int64 v) {
  width_ = v;
  ApplyGeometry();
}
void RectControl::Height(Int64 v) {
  height_ = v;
  ApplyGeometry();
}

void RectControl::ExtraWidth(Int64 v) {
  extra_width_ = v;
  ApplyGeometry();
}

void RectControl::Visible(bool v) {
  visible_ = v;
  if (auto* w = Widget<QWidget>()) w->setVisible(v);
}

void RectControl::Enabled(bool v) {
  enabled_ = v;
  ApplyEnabled();
}

void RectControl::HelpTag(const std::string& v) {
  help_tag_ = v;
  if (auto* w = Widget<QWidget>()) w->setToolTip(QString::fromStdString(v));
}

// The widget gets width_ + extra_width_, while Width() keeps reporting width_; for example Width
// 80 with ExtraWidth 12 gives a widget 92 pixels wide. The window is then asked to refit focus,
// since moving the control can take it into or out of the shown part.
void RectControl::ApplyGeometry() {
  // A live widget means a live window: the window's widget tree owns it.
  if (auto* w = Widget<QWidget>()) {
    w->setGeometry(int(left_), int(top_), int(width_ + extra_width_), int(height_));
    if (rt::Window* window = Window()) window->FitFocus(*this);
  }
}

// The first call records the widget's policy, and every later call restores that record rather
// than reading the widget, which may by then have been set to NoFocus here.
void RectControl::FitFocus(bool shown) {
  auto* w = Widget<QWidget>();
  if (!w) return;
  // Without this record, a fit with shown false followed by one with shown true would read back
  // NoFocus and never restore the focus.
  if (own_focus_policy_ < 0) own_focus_policy_ = int(w->focusPolicy());
  const auto own = Qt::FocusPolicy(own_focus_policy_);
  if (own == Qt::NoFocus) return;  // labels and canvases never take it
  w->setFocusPolicy(shown ? own : Qt::NoFocus);
  // Also when the window is not active: it would give the focus back on activation.
  if (!shown) w->clearFocus();
}

void RectControl::ApplyEnabled() {
  if (auto* w = Widget<QWidget>()) w->setEnabled(enabled_);
}

// StoredProp entries are given no accessor here, unlike the Prop entries, so setting one reaches
// no widget.
const PropertyTable& RectControl::Table() {
  using R = RectControl;
  static const PropertyTable table(&Control::Table(), {
      Prop<R, Int64>("Left", PropType::Int64, &R::Left, &R::Left),
      Prop<R, Int64>("Top", PropType::Int64, &R::Top, &R::Top),
      Prop<R, Int64>("Width", PropType::Int64, &R::Width, &R::Width),
      Prop<R, Int64>("Height", PropType::Int64, &R::Height, &R::Height),
      Prop<R, bool>("Visible", PropType::Boolean, &R::Visible, &R::Visible),
      Prop<R, bool>("Enabled", PropType::Boolean, &R::Enabled, &R::Enabled),
      Prop<R>("HelpTag", PropType::Text, &R::HelpTag, &R::HelpTag),
      StoredProp("LockLeft", PropType::Boolean),
      StoredProp("LockTop", PropType::Boolean),
      StoredProp("LockRight", PropType::Boolean),
      StoredProp("LockBottom", PropType::Boolean),
      StoredProp("TabIndex", PropType::Int64),
      StoredProp("TabPanelIndex", PropType::Int64),
      StoredProp("TabStop", PropType::Boolean),
      StoredProp("AutoDeactivate", PropType::Boolean),
      StoredProp("Transparent", PropType::Boolean),
      StoredProp("UseFocusRing", PropType::Boolean),
      StoredProp("AcceptFocus", PropType::Boolean),
      StoredProp("AcceptTabs", PropType::Boolean),
      StoredProp("InitialParent", PropType::Text),
  });
  return table;
}

void TextControl::TextFont(const std::string& v) {
  font_ = v;
  ApplyFont();
}
void TextControl::TextSize(float v) {
  size_ = v;
  ApplyFont();
}
void TextControl::Bold(bool v) {
  bold_ = v;
  ApplyFont();
}
void TextControl::Italic(bool v) {
  italic_ = v;
  ApplyFont();
}
void TextControl::Underline(bool v) {
  underline_ = v;
  ApplyFont();
}

// FontFor takes no italic flag, so italic is applied to its result afterwards.
void TextControl::ApplyFont() {
  QWidget* w = Widget<QWidget>();
  if (!w) return;
  QFont font = FontFor(font_, size_, bold_, underline_);
  font.setItalic(italic_);
  w->setFont(font);
}

const PropertyTable& TextControl::Table() {
  using T = TextControl;
  static const PropertyTable table(&RectControl::Table(), {
      Prop<T>("TextFont", PropType::Text, &T::TextFont, &T::TextFont),
      Prop<T, float>("TextSize", PropType::Single, &T::TextSize, &T::TextSize),
      Prop<T, bool>("Bold", PropType::Boolean, &T::Bold, &T::Bold),
      Prop<T, bool>("Italic", PropType::Boolean, &T::Italic, &T::Italic),
      Prop<T, bool>("Underline", PropType::Boolean, &T::Underline, &T::Underline),
      StoredProp("TextUnit", PropType::Byte),
  });
  return table;
}

}  // namespace rt
