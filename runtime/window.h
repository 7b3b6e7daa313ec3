// Windows: built from their record and controls, found by class name while
// open, and the target of mouse, close and menu events.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "basics.h"
#include "control.h"
#include "record.h"
#include "ref.h"

namespace rt {

class WindowWidget;

// The window manager's frame around a window's content area (title bar and
// borders), in window pixels.
struct FrameMargins {
  Int64 left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const FrameMargins&) const = default;
};

class Window : public PropertyObject, public std::enable_shared_from_this<Window> {
 public:
  Window();
  ~Window() override;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // The name the single-instance lookup knows the window's class by,
  // for example "Window1.Window1".
  virtual std::string FullName() const = 0;
  std::string ClassName() const override { return FullName(); }

  // Builds and opens the window: Layout, CreateControls, AddMenuHandlers,
  // then Event_Open, during which the window is already found by its class
  // name; a record with Visible True then shows it.
  void Constructor();

  // Construction steps.
  virtual void Layout() {}
  virtual void CreateControls() {}
  virtual void AddMenuHandlers() {}

  // Events. Positions are in window coordinates.
  virtual void Event_Open() {}
  virtual bool Event_CancelClose(bool appQuitting);
  virtual void Event_Close() {}
  virtual bool Event_MouseDown(Int64 x, Int64 y);
  virtual void Event_MouseUp(Int64 x, Int64 y);
  virtual void Event_MouseMove(Int64 x, Int64 y);
  virtual void Event_MouseEnter() {}
  virtual void Event_MouseExit() {}
  // A screen was added or removed, or one moved, changed its size or became
  // the main screen, while the window is open (Screen and ScreenCount tell
  // the new ones).
  virtual void Event_ScreensChanged() {}
  // The window manager has framed the window, or its frame changed (Frame
  // tells the new one). It frames a shown window some moments after the show.
  virtual void Event_FrameChanged() {}

  // The content area's place and size, read and written alike, so a saved
  // position comes back exactly. Sizes set here hold below any minimum.
  Int64 Left() const;
  void Left(Int64 v);
  Int64 Top() const;
  void Top(Int64 v);
  Int64 Width() const;
  void Width(Int64 v);
  Int64 Height() const;
  void Height(Int64 v);
  std::string Title() const;
  void Title(const std::string& v);
  Color BackColor() const { return back_color_; }
  void BackColor(Color v);
  bool HasBackColor() const { return has_back_color_; }
  void HasBackColor(bool v);
  bool Visible() const;
  void Visible(bool v);
  // The frame as the window manager last told it; all 0 with no window
  // manager, or before it has framed the window.
  FrameMargins Frame() const;
  // The title bar's buttons, as the platform window is asked to show them.
  // The window's size stays fixed whatever they say.
  bool CloseButton() const;
  void CloseButton(bool v);
  bool MinimizeButton() const;
  void MinimizeButton(bool v);
  bool MaximizeButton() const;
  void MaximizeButton(bool v);
  void Show();
  void Hide();
  // Asks the window to close, as its close box does.
  void Close();

  void _AddControl(const std::string& name, Ref<Control> control);
  Ref<Control> _ControlByName(std::string_view name) const;
  Ref<Control> _ControlByNameIndex(std::string_view name, Int64 index) const;
  const std::vector<Ref<Control>>& Controls() const { return controls_; }
  // A control accessor's lookup: the control registered under the name (and,
  // for a control set, the index), checked to be a T; nothing is cached.
  template <class T>
  Ref<T> Find(const char* name) const {
    return CheckedCast<T>(_ControlByName(name), name);
  }
  template <class T>
  Ref<T> FindMember(const char* name, Int64 index) const {
    return CheckedCast<T>(_ControlByNameIndex(name, index), name);
  }
  // Creates a control of the window; its Constructor is the caller's to run.
  template <class T>
  std::shared_ptr<T> __New() {
    return std::make_shared<T>(*this);
  }

  void _AddMenuHandler(const std::string& itemName, std::function<bool()> handler);
  // The window's handler for a menu item, or null.
  const std::function<bool()>* MenuHandler(std::string_view itemName) const;

  // The mouse as the platform reports it, routed as the program expects:
  // a press goes to the topmost visible canvas or label under it that handles
  // the mouse, and to the window when that control declines it (MouseDown
  // false, or disabled) or there is none; the release goes to whichever took
  // the press.
  void PointerPressed(Int64 x, Int64 y);
  void PointerReleased(Int64 x, Int64 y);
  void PointerMoved(Int64 x, Int64 y);
  void PointerEntered();
  void PointerLeft();
  // The topmost visible routed control at a point that handles the mouse,
  // or null.
  RectControl* ControlAt(Int64 x, Int64 y) const;
  // The topmost visible routed control at a point with a help tag, or null.
  RectControl* HelpAt(Int64 x, Int64 y) const;
  // Whether a control lies wholly in the part of the window that is shown.
  // One that does not takes neither focus nor keys, as nobody can see it.
  bool Shows(const RectControl& control) const;
  void FitFocus(RectControl& control) const;

  // The platform widget of the content area (internal/window_widget.h).
  WindowWidget* ContentWidget() const;
  void SetOpacity(float value);
  static const PropertyTable& Table();
  const PropertyTable& Properties() const override { return Table(); }

 private:
  // Gives the native window the opacity asked for, once it exists: Qt keeps
  // an opacity set before then in 8 bits only.
  void ApplyOpacity();
  void Place();
  void FitFocus();
  void ApplyBackground();
  void Unregister();
  friend class WindowWidget;

  std::unique_ptr<WindowWidget> widget_;
  std::vector<Ref<Control>> controls_;
  std::map<std::string, std::function<bool()>, std::less<>> menu_handlers_;
  Color back_color_ = 0xFFFFFF;
  bool has_back_color_ = false;
  bool visible_ = true;
  bool placed_ = false;
  bool opened_ = false;
  float opacity_ = 1.0f;  // as asked for; nothing reads it but ApplyOpacity
  bool opacity_set_ = false;
  std::shared_ptr<RectControl> pressed_control_;
  bool pressed_window_ = false;
  std::weak_ptr<Control> hovered_;
};

// The live window of a class, from the start of its Open event until its
// Close event has ended, shown or hidden; nil when there is none.
Ref<Window> _GetImplicitWindow(std::string_view fullName);
std::vector<Ref<Window>> LiveWindows();

// A window class's single-instance accessor: the live window of that class,
// or a new one, built and opened, when there is none.
template <class W>
Ref<W> ImplicitInstance(std::string_view fullName, const char* name) {
  if (auto live = _GetImplicitWindow(fullName)) return CheckedCast<W>(live, name);
  auto window = std::make_shared<W>();
  window->Constructor();
  return CheckedCast<W>(Ref<Window>(window), name);
}
// Lets go of every live window without closing events, as the process ends.
void DropAllWindows();


namespace WindowExtensions {
// The whole window's opacity, 0 transparent to 1 opaque, applied at once and
// passed on unchanged (no clamping here).
void Opacity(Window& window, float value);
}  // namespace WindowExtensions

}  // namespace rt
