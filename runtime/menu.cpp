/*
 * Looks up menu items by name and sends a menu command to the front window, then the application,
 * then the quit item. It also sets which items are enabled.
 */
#include "menu.h"

#include "application.h"
#include "window.h"

namespace rt {

Ref<MenuItem> MenuItem::Child(std::string_view name) const {
  for (const Ref<MenuItem>& item : children_)
    if (item->Name() == name) return item;
  return nullptr;
}

// Depth-first, parent before children: a match nested under an earlier sibling is found before a
// later sibling of the same name.
Ref<MenuItem> MenuItem::_Lookup(std::string_view name) const {
  for (const Ref<MenuItem>& item : children_) {
    if (item->Name() == name) return item;
    if (Ref<MenuItem> below = item->_Lookup(name)) return below;
  }
  return nullptr;
}

Ref<MenuItem> MenuItem::Item(Int64 index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return children_[std::size_t(index)];
}

namespace {

Ref<MenuItem> FindItem(std::string_view name) {
  Ref<Application> app = GetAppObject();
  if (!app || !app->MenuBar()) return nullptr;
  return app->MenuBar()->_Lookup(name);
}

bool CanAct(const MenuItem& item, Window* front) {
  if (item.IsQuitItem()) return true;
  if (front && front->MenuHandler(item.Name())) return true;
  Ref<Application> app = GetAppObject();
  return app && app->MenuHandler(item.Name());
}

void AutoEnable(MenuItem& menu, Window* front) {
  for (Int64 i = 0; i < menu.Count(); ++i) {
    Ref<MenuItem> item = menu.Item(i);
    // Submenus stay enabled and their items are refreshed. A leaf changes only when AutoEnable is
    // set; otherwise its manual Enabled state is kept.
    if (item->Count() > 0) {
      AutoEnable(*item, front);
      item->Enabled(true);
    } else if (item->AutoEnable()) {
      item->Enabled(CanAct(*item, front));
    }
  }
}

}  // namespace

// A handler that returns false lets the command fall through to the next level. Quit is checked
// last, only after both handler levels.
bool DispatchMenuCommand(const std::string& itemName, Window* front) {
  if (front)
    if (const auto* handler = front->MenuHandler(itemName); handler && (*handler)()) return true;
  Ref<Application> app = GetAppObject();
  if (app)
    if (const auto* handler = app->MenuHandler(itemName); handler && (*handler)()) return true;
  if (Ref<MenuItem> item = FindItem(itemName); item && item->IsQuitItem()) {
    // A handler that left the command unconsumed may have quit already.
    if (!QuitRequested()) QuitClosingWindows();
    return true;
  }
  return false;
}

void UpdateMenuItems(Window* front) {
  Ref<Application> app = GetAppObject();
  if (!app) return;
  if (app->MenuBar()) AutoEnable(*app->MenuBar(), front);
  // Runs after the automatic pass, so the application's event can override any item's state.
  app->Event_EnableMenuItems();
}

}  // namespace rt
