// Menus: a menu bar of menus of items, each known by its name. Commands reach
// the program through handlers bound to item names on the application and on
// windows (see DispatchMenuCommand).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "basics.h"
#include "ref.h"

namespace rt {

class Window;

class MenuItem : public std::enable_shared_from_this<MenuItem> {
 public:
  virtual ~MenuItem() = default;
  virtual void Constructor() {}

  std::string Name() const { return name_; }
  void Name(const std::string& v) { name_ = v; }
  // Ampersands mark the access key; "-" makes a separator.
  std::string Text() const { return text_; }
  void Text(const std::string& v) { text_ = v; }
  // "Cmd+," style; Cmd is the platform's command key (Ctrl outside macOS).
  std::string KeyboardShortcut() const { return shortcut_; }
  void KeyboardShortcut(const std::string& v) { shortcut_ = v; }
  bool AutoEnable() const { return auto_enable_; }
  void AutoEnable(bool v) { auto_enable_ = v; }
  bool Visible() const { return visible_; }
  void Visible(bool v) { visible_ = v; }
  bool Enabled() const { return enabled_; }
  void Enabled(bool v) { enabled_ = v; }
  virtual bool IsQuitItem() const { return false; }

  void Append(Ref<MenuItem> item) { children_.push_back(std::move(item)); }
  // A direct child by name, or nil.
  Ref<MenuItem> Child(std::string_view name) const;
  // An item by name anywhere below this one, or nil.
  Ref<MenuItem> _Lookup(std::string_view name) const;
  Int64 Count() const { return Int64(children_.size()); }
  Ref<MenuItem> Item(Int64 index) const;

 private:
  std::string name_, text_, shortcut_;
  bool auto_enable_ = true, visible_ = true, enabled_ = true;
  std::vector<Ref<MenuItem>> children_;
};

// The standard quit item: a command that no handler consumes quits.
class QuitMenuItem : public MenuItem {
 public:
  bool IsQuitItem() const override { return true; }
};

class MenuBar : public MenuItem {};

// Offers a menu command first to the front window's handler for the item,
// then, when that is missing or returns false, to the application's; a quit
// item that neither consumes closes the windows, with their closing events,
// and quits. Returns whether the command was consumed.
bool DispatchMenuCommand(const std::string& itemName, Window* front);

// Brings the items' enabled state up to date: every item with AutoEnable is
// enabled when some handler (the window's, the application's, or quitting)
// can act; then the application's EnableMenuItems event may adjust them.
void UpdateMenuItems(Window* front);

}  // namespace rt
