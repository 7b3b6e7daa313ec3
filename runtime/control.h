// Controls: the base of every control, the rectangular ones, and the ones
// that draw text. The runtime owns each control's state and mirrors it onto a
// platform widget; input from the widget comes back through the same setters.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "basics.h"
#include "record.h"
#include "ref.h"

namespace rt {

class Window;
class WindowWidget;

// Index of a control that belongs to no control set (the Int32 minimum).
constexpr Int64 kNoIndex = -2147483648LL;

class Control : public PropertyObject, public std::enable_shared_from_this<Control> {
 public:
  explicit Control(rt::Window& window);
  ~Control() override;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  // The construction that runs after the object exists; member classes of a
  // control set replace it (the cloning constructor) and add an indexed one.
  virtual void Constructor() {}

  std::string Name() const { return name_; }
  void Name(const std::string& name) { name_ = name; }
  Int64 Index() const { return index_; }
  void Index(Int64 index) { index_ = index; }
  // The window the control belongs to; nil once that window is gone.
  rt::Window* Window() const { return window_; }

  static const PropertyTable& Table();
  const PropertyTable& Properties() const override { return Table(); }

  // The window calls this as it goes; its widget tree takes the control's
  // widget with it, and the control lives on without one.
  void DetachFromWindow() { window_ = nullptr; }
  // The platform widget that shows the control, null once its window's
  // widget tree has deleted it; for the runtime's own code, which includes
  // runtime/internal/control_widget.h.
  template <class W>
  W* Widget() const;

 protected:
  template <class W>
  void SetWidget(W* widget);
  // The window's content area, the parent of the control's widget.
  WindowWidget* Parent() const;

 private:
  struct WidgetGuard;

  rt::Window* window_;
  std::unique_ptr<WidgetGuard> widget_;
  std::string name_;
  Int64 index_ = kNoIndex;
};

class RectControl : public Control {
 public:
  using Control::Control;

  // The mouse events; a MouseDown that returns true gets that press's MouseUp
  // wherever the pointer is released. Positions are the control's own.
  std::function<bool(RectControl&, Int64 x, Int64 y)> MouseDown;
  std::function<void(RectControl&, Int64 x, Int64 y)> MouseUp;
  std::function<void(RectControl&, Int64 x, Int64 y)> MouseMove;
  std::function<void(RectControl&)> MouseEnter;
  std::function<void(RectControl&)> MouseExit;

  // Position and size in window coordinates, also for a control inside another.
  Int64 Left() const { return left_; }
  void Left(Int64 v);
  Int64 Top() const { return top_; }
  void Top(Int64 v);
  Int64 Width() const { return width_; }
  void Width(Int64 v);
  Int64 Height() const { return height_; }
  void Height(Int64 v);
  bool Visible() const { return visible_; }
  void Visible(bool v);
  bool Enabled() const { return enabled_; }
  void Enabled(bool v);
  std::string HelpTag() const { return help_tag_; }
  void HelpTag(const std::string& v);

  // Gives the widget its own focus policy while its window shows the control,
  // and none (letting go of the focus) while it lies outside the shown part.
  void FitFocus(bool shown);
  // How many pixels wider than its Width the widget is, so that its caption
  // fits under the platform's style (internal/caption_fit.h); its place and
  // Width stay as designed.
  Int64 ExtraWidth() const { return extra_width_; }
  void ExtraWidth(Int64 v);

  bool Contains(Int64 x, Int64 y) const {
    return x >= left_ && y >= top_ && x < left_ + width_ && y < top_ + height_;
  }
  // Whether presses on the control are the runtime's to route (canvases and
  // labels) rather than the platform widget's own (buttons, sliders).
  virtual bool RoutesMouse() const { return false; }
  // Whether any mouse event of the control has a handler. One without lets
  // the mouse through to what lies beneath it, as a day cell over a corner
  // button does.
  bool HandlesMouse() const { return MouseDown || MouseUp || MouseMove || MouseEnter || MouseExit; }

  static const PropertyTable& Table();
  const PropertyTable& Properties() const override { return Table(); }

 protected:
  virtual void ApplyGeometry();
  virtual void ApplyEnabled();

 private:
  int own_focus_policy_ = -1;  // the widget's, as it was before the first fit
  Int64 left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  Int64 extra_width_ = 0;
  bool visible_ = true;
  bool enabled_ = true;
  std::string help_tag_;
};

// A control that draws text: font, size (pixels) and style.
class TextControl : public RectControl {
 public:
  using RectControl::RectControl;

  std::string TextFont() const { return font_; }
  void TextFont(const std::string& v);
  float TextSize() const { return size_; }
  void TextSize(float v);
  bool Bold() const { return bold_; }
  void Bold(bool v);
  bool Italic() const { return italic_; }
  void Italic(bool v);
  bool Underline() const { return underline_; }
  void Underline(bool v);

  static const PropertyTable& Table();
  const PropertyTable& Properties() const override { return Table(); }

 protected:
  virtual void ApplyFont();

 private:
  std::string font_ = "System";
  float size_ = 12;
  bool bold_ = false, italic_ = false, underline_ = false;
};

}  // namespace rt
