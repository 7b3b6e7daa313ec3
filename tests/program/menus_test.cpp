// The menu bar as built at start-up, the settings item's accessor, menu
// enabling, and the two commands the program handles.
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app.h"
#include "application.h"
#include "calendar_fixture.h"
#include "dialogs.h"
#include "main_menu_bar.h"
#include "menu.h"
#include "testing.h"

namespace {

class MenusTest : public CalendarTest {};

struct Entry {
  const char* name;
  const char* text;
  const char* shortcut;
  bool quit = false;
};

struct Menu {
  Entry title;
  std::vector<Entry> items;
};

// Texts as stored, ampersands included; separators have no shortcut.
const Menu kMenus[] = {
    {{"FileMenu", "&File", ""},
     {{"My_Pref", "設定...", "Cmd+,"}, {"FileQuit", "&Quit", "Cmd+Q", true}}},
    {{"EditMenu", "&Edit", ""},
     {{"EditUndo", "&Undo", "Cmd+Z"},
      {"EditSeparator1", "-", ""},
      {"EditCut", "Cu&t", "Cmd+X"},
      {"EditCopy", "&Copy", "Cmd+C"},
      {"EditPaste", "&Paste", "Cmd+V"},
      {"EditClear", "&Delete", ""},
      {"EditSeparator2", "-", ""},
      {"EditSelectAll", "Select &All", "Cmd+A"}}},
};

void ExpectEntry(const rt::MenuItem& item, const Entry& e) {
  SCOPED_TRACE(e.name);
  EXPECT_EQ(item.Name(), e.name);
  EXPECT_EQ(item.Text(), e.text);
  EXPECT_EQ(item.KeyboardShortcut(), e.shortcut);
  EXPECT_EQ(item.IsQuitItem(), e.quit);
  EXPECT_TRUE(item.AutoEnable());
  EXPECT_TRUE(item.Visible());
}

TEST_F(MenusTest, TheMenuBarListsFileThenEdit) {
  auto bar = App()->MenuBar();
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar.get(), MainMenuBar().get());
  EXPECT_EQ(MainMenuBar().get(), MainMenuBar().get());
  ASSERT_EQ(bar->Count(), 2);
  for (Int64 m = 0; m < 2; ++m) {
    const Menu& menu = kMenus[m];
    auto title = bar->Item(m);
    ExpectEntry(*title, menu.title);
    ASSERT_EQ(title->Count(), Int64(menu.items.size())) << menu.title.name;
    for (std::size_t i = 0; i < menu.items.size(); ++i) ExpectEntry(*title->Item(Int64(i)), menu.items[i]);
  }
}

// The accessor gives the very item of the shown menu, not a copy.
TEST_F(MenusTest, MyPrefIsTheShownItemItself) {
  auto item = My_Pref();
  ASSERT_TRUE(item);
  EXPECT_EQ(item.get(), App()->MenuBar()->Child("FileMenu")->Item(0).get());
  item->Visible(false);
  EXPECT_FALSE(App()->MenuBar()->_Lookup("My_Pref")->Visible());
}

// Bringing the menus up to date shows and enables the settings item, with
// the calendar window in front or none; the Edit items have no handler.
TEST_F(MenusTest, UpdatingTheMenusShowsTheSettingsItemAndLeavesEditDisabled) {
  for (bool withWindow : {false, true}) {
    SCOPED_TRACE(withWindow ? "calendar window in front" : "no window");
    auto front = withWindow ? Open() : rt::Ref<class Window1>();
    auto bar = App()->MenuBar();
    My_Pref()->Visible(false);
    My_Pref()->Enabled(false);
    rt::UpdateMenuItems(front.get());
    EXPECT_TRUE(bar->_Lookup("My_Pref")->Visible());
    EXPECT_TRUE(bar->_Lookup("My_Pref")->Enabled());
    EXPECT_TRUE(bar->_Lookup("FileQuit")->Enabled());
    for (const Entry& e : kMenus[1].items) EXPECT_FALSE(bar->_Lookup(e.name)->Enabled()) << e.name;
  }
}

// Quit saves the preferences first, then quits with 0. When the file cannot
// be written, the message shows before the quit is asked for.
TEST_F(MenusTest, QuitSavesThenQuitsWithZero) {
  std::vector<bool> quitAtMessage;  // whether the quit was asked for when a message showed
  rt::SetMsgBoxHandler([&](const std::string&) { quitAtMessage.push_back(rt::QuitRequested().has_value()); });
  for (bool folderExists : {true, false}) {
    SCOPED_TRACE(folderExists ? "preferences folder exists" : "a file in the folder's place");
    rt::ResetQuitRequest();
    std::filesystem::remove_all(PrefsFolder());
    if (folderExists) std::filesystem::create_directories(PrefsFolder());
    else std::ofstream(PrefsFolder()) << "";
    quitAtMessage.clear();

    auto w = Open();
    EXPECT_TRUE(rt::DispatchMenuCommand("FileQuit", w.get()));
    EXPECT_EQ(rt::QuitRequested(), std::optional<Int64>(0));
    if (folderExists) {
      ASSERT_TRUE(std::filesystem::exists(PrefsFile()));
      const auto lines = ReadPrefs();
      ASSERT_GE(lines.size(), 2u);
      EXPECT_EQ(lines[0], std::to_string(w->Top()));
      EXPECT_EQ(lines[1], std::to_string(w->Left()));
      EXPECT_TRUE(quitAtMessage.empty());
    } else {
      EXPECT_FALSE(std::filesystem::exists(PrefsFile()));
      EXPECT_EQ(quitAtMessage, std::vector<bool>{false});
    }
    // The window's own handler leaves the command to the quit item.
    EXPECT_FALSE(w->_FileQuit_Action());
  }
}

// With the settings window in front, whose window has no Quit handler, the
// quit item closes the windows: the calendar window's closing saves, once,
// and quits with 0.
TEST_F(MenusTest, QuitFromTheSettingsWindowStillSavesOnce) {
  std::filesystem::create_directories(PrefsFolder());
  auto w = Open();
  w->Left(321);
  rt::DispatchMenuCommand("My_Pref", w.get());
  auto settings = rt::_GetImplicitWindow("Window2.Window2");
  ASSERT_TRUE(settings);
  EXPECT_TRUE(rt::DispatchMenuCommand("FileQuit", settings.get()));
  EXPECT_EQ(rt::QuitRequested(), std::optional<Int64>(0));
  ASSERT_EQ(ReadPrefs().size(), 9u);
  EXPECT_EQ(ReadPrefs()[1], "321");

  std::filesystem::remove_all(PrefsFolder());  // a failed save says so once
  std::ofstream(PrefsFolder()) << "";         // no folder can be made there
  rt::ResetQuitRequest();
  auto again = Open();
  rt::DispatchMenuCommand("My_Pref", again.get());
  EXPECT_TRUE(rt::DispatchMenuCommand("FileQuit", rt::_GetImplicitWindow("Window2.Window2").get()));
  EXPECT_EQ(messages, std::vector<std::string>{"設定が保存できませんでした。"});
}

// The settings command reaches the calendar window first, which widens to
// show its strip and passes it on; the application then opens the settings
// window and consumes it.
TEST_F(MenusTest, TheSettingsCommandWidensTheCalendarAndOpensTheSettingsWindow) {
  auto w = Open();
  EXPECT_FALSE(rt::_GetImplicitWindow("Window2.Window2"));
  EXPECT_TRUE(rt::DispatchMenuCommand("My_Pref", w.get()));
  EXPECT_EQ(w->Width(), 392);
  EXPECT_EQ(w->Height(), 114);
  EXPECT_TRUE(rt::_GetImplicitWindow("Window2.Window2"));
  EXPECT_EQ(rt::_GetImplicitWindow("Window1.Window1").get(), w.get());
}

}  // namespace
