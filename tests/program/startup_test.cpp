// Start-up: the application object with its version data and handlers, and
// the calendar window's single instance from its opening to its close.
#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "app.h"
#include "application.h"
#include "calendar_fixture.h"
#include "main_menu_bar.h"
#include "startup.h"

namespace {

class StartupTest : public CalendarTest {};

Int64 LiveCalendarWindows() {
  const auto live = rt::LiveWindows();
  return std::count_if(live.begin(), live.end(),
                       [](const rt::Ref<rt::Window>& w) { return w->FullName() == "Window1.Window1"; });
}

TEST_F(StartupTest, TheApplicationReportsVersionOnePointZero) {
  auto app = App();
  ASSERT_TRUE(app);
  EXPECT_EQ(app.get(), rt::GetAppObject().get());
  EXPECT_EQ(app->MajorVersion(), 1);
  EXPECT_EQ(app->MinorVersion(), 0);
  EXPECT_EQ(app->BugVersion(), 0);
  EXPECT_EQ(app->NonReleaseVersion(), 0);
  EXPECT_EQ(app->StageCode(), 0);
  EXPECT_EQ(app->ShortVersion(), "");
  EXPECT_EQ(app->LongVersion(), "");
  EXPECT_EQ(app->PackageInfo(), "");
  EXPECT_EQ(app->MenuBar().get(), MainMenuBar().get());
}

// The application handles the settings item only; the calendar window binds
// its own two handlers as it is built, none before.
TEST_F(StartupTest, MenuHandlersAreBoundWhereTheyBelong) {
  EXPECT_TRUE(App()->MenuHandler("My_Pref"));
  EXPECT_FALSE(App()->MenuHandler("FileQuit"));
  EXPECT_FALSE(rt::_GetImplicitWindow("Window1.Window1"));
  auto w = Open();
  EXPECT_TRUE(w->MenuHandler("FileQuit"));
  EXPECT_TRUE(w->MenuHandler("My_Pref"));
  EXPECT_FALSE(w->MenuHandler("EditCopy"));
}

// The late start-up step opens the calendar window and drops its reference;
// the runtime keeps the window, and every later use of the accessor returns
// it. The opening itself reaches its window through the accessor (to size
// it), so a lookup that missed there would have made a second window.
TEST_F(StartupTest, OneCalendarWindowFromStartUpOn) {
  _LateStartup();
  auto live = rt::_GetImplicitWindow("Window1.Window1");
  ASSERT_TRUE(live);
  EXPECT_EQ(LiveCalendarWindows(), 1);
  EXPECT_TRUE(live->Visible());
  EXPECT_EQ(live->Width(), 102);
  EXPECT_EQ(live->Height(), 114);
  EXPECT_EQ(Window1().get(), live.get());
  EXPECT_EQ(Window1().get(), Window1().get());
  EXPECT_EQ(LiveCalendarWindows(), 1);
}

// Closing saves through the accessor, which must still find the closing
// window, and quits with 0; afterwards the lookup finds nothing.
TEST_F(StartupTest, ClosingSavesQuitsAndLeavesNoCalendarWindow) {
  std::filesystem::create_directories(PrefsFolder());
  auto w = Open();
  w->Top(120);
  w->Left(240);
  w->Close();
  EXPECT_FALSE(rt::_GetImplicitWindow("Window1.Window1"));
  EXPECT_EQ(LiveCalendarWindows(), 0);
  EXPECT_EQ(rt::QuitRequested(), std::optional<Int64>(0));
  const auto lines = ReadPrefs();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "120");
  EXPECT_EQ(lines[1], "240");
}

// Closing the calendar window quits; the process must then end, although the
// event loop stops before the closed window's last turn (it once hung here,
// in the application's teardown).
TEST_F(StartupTest, TheProcessEndsAfterTheCalendarWindowHasClosed) {
  std::filesystem::create_directories(PrefsFolder());
  Open()->Close();
  EXPECT_FALSE(rt::_GetImplicitWindow("Window1.Window1"));
}

}  // namespace
