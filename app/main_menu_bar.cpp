/*
 * Builds the File and Edit menus from tables of rows, keeps one menu bar made at its first use,
 * and binds the settings item to the application's handler. Build walks the rows in order,
 * appending a row without a parent to the bar itself and any other row to the menu its parent
 * names. The settings item is found by name in the application's bar.
 */
#include "main_menu_bar.h"

#include <optional>
#include <string>

#include "app.h"

namespace {

// One menu or item; quit chooses a QuitMenuItem over a plain MenuItem.
struct ItemRow {
  const char* parent;  // nullptr: a menu of the bar itself
  const char* name;
  bool quit;
  const char* text;
  std::optional<std::string> shortcut;  // unset for separators
};

// Texts as stored, ampersands included.
const ItemRow kFileMenu[] = {
    {nullptr, "FileMenu", false, "&File", ""},
    {"FileMenu", "My_Pref", false, "設定...", "Cmd+,"},
    {"FileMenu", "FileQuit", true, "&Quit", "Cmd+Q"},
};

const ItemRow kEditMenu[] = {
    {nullptr, "EditMenu", false, "&Edit", ""},
    {"EditMenu", "EditUndo", false, "&Undo", "Cmd+Z"},
    {"EditMenu", "EditSeparator1", false, "-", std::nullopt},
    {"EditMenu", "EditCut", false, "Cu&t", "Cmd+X"},
    {"EditMenu", "EditCopy", false, "&Copy", "Cmd+C"},
    {"EditMenu", "EditPaste", false, "&Paste", "Cmd+V"},
    {"EditMenu", "EditClear", false, "&Delete", ""},
    {"EditMenu", "EditSeparator2", false, "-", std::nullopt},
    {"EditMenu", "EditSelectAll", false, "Select &All", "Cmd+A"},
};

template <std::size_t N>
void Build(rt::MenuBar& bar, const ItemRow (&rows)[N]) {
  for (const ItemRow& row : rows) {
    rt::Ref<rt::MenuItem> item = row.quit ? rt::Ref<rt::MenuItem>(std::make_shared<rt::QuitMenuItem>())
                                          : rt::Ref<rt::MenuItem>(std::make_shared<rt::MenuItem>());
    item->Constructor();
    item->Name(row.name);
    item->AutoEnable(true);
    item->Text(row.text);
    item->Visible(true);
    // An empty shortcut is still set; only an unset one, as on separators, is skipped.
    if (row.shortcut) item->KeyboardShortcut(*row.shortcut);
    // The parent must already be on the bar, so each menu's own row has to come before its items.
    if (row.parent)
      bar.Child(row.parent)->Append(item);
    else
      bar.Append(item);
  }
}

}  // namespace

void MainMenuBar::Constructor() {
  Untitled0();
  Untitled1();
}

void MainMenuBar::Untitled0() { Build(*this, kFileMenu); }
void MainMenuBar::Untitled1() { Build(*this, kEditMenu); }

namespace {

rt::Ref<class MainMenuBar>& TheBar() {
  // Function-local static: empty until the first call of MainMenuBar, and emptied again by
  // ForgetMainMenuBarForTests.
  static rt::Ref<class MainMenuBar> bar;
  return bar;
}

}  // namespace

rt::Ref<class MainMenuBar> MainMenuBar() {
  rt::Ref<class MainMenuBar>& bar = TheBar();
  if (!bar) {
    bar = std::make_shared<class MainMenuBar>();
    bar->Constructor();
  }
  return bar;
}

void ForgetMainMenuBarForTests() { TheBar() = nullptr; }

rt::Ref<rt::MenuItem> My_Pref() {
  // Looks in the bar App() holds, not in TheBar, and fails the checked cast if that lookup gives
  // no menu item.
  return rt::CheckedCast<rt::MenuItem>(App()->MenuBar()->_Lookup("My_Pref"), "My_Pref");
}

void _ApplicationAddMenuHandlers() {
  // The lambda fetches App() on each call rather than keeping a reference.
  App()->_AddMenuHandler("My_Pref", [] { return App()->_My_Pref_Action(); });
}
