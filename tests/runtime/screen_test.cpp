/*
 * Tests the screen list. SetScreens with a vector replaces the platform's screens, an empty vector
 * gives zero screens, and std::nullopt returns to the real ones, which ScreenTest's TearDown does
 * after each test. Screen(i) gives a screen by index and is null outside 0 to ScreenCount()-1. The
 * last test checks that WatchScreenChanges turns each platform screen signal into exactly one
 * Event_ScreensChanged for an open window, delivered only once the event loop runs.
 */
#include "screen.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include <functional>

#include "internal/screen_changes.h"
#include "test_window.h"
#include "testing.h"

namespace rt {
namespace {

class ScreenTest : public testing::Test {
 protected:
  void TearDown() override { SetScreens(std::nullopt); }
};

TEST_F(ScreenTest, SeamListsScreensMainFirst) {
  // Index 0 is the first rectangle given; the second lies to the left of it, at Left -1280.
  SetScreens(std::vector<ScreenRect>{{0, 0, 1920, 1080}, {-1280, 56, 1280, 1024}});
  ASSERT_EQ(ScreenCount(), 2);
  EXPECT_EQ(Screen(0)->Width(), 1920);
  EXPECT_EQ(Screen(0)->Height(), 1080);
  EXPECT_EQ(Screen(1)->Left(), -1280);
  EXPECT_EQ(Screen(1)->Top(), 56);
  // 2 is one past the last index and -1 is below zero, so both give null.
  EXPECT_FALSE(Screen(2));
  EXPECT_FALSE(Screen(-1));
}

TEST_F(ScreenTest, RealScreensStartWithThePrimaryOne) {
  SetScreens(std::vector<ScreenRect>{});
  EXPECT_EQ(ScreenCount(), 0);
  SetScreens(std::nullopt);

  ASSERT_GE(ScreenCount(), 1);
  const QRect primary = QGuiApplication::primaryScreen()->geometry();
  EXPECT_EQ(Screen(0)->Left(), primary.x());
  EXPECT_EQ(Screen(0)->Width(), primary.width());
  EXPECT_EQ(Screen(0)->Height(), primary.height());
  EXPECT_FALSE(Screen(ScreenCount()));
}

// Each change of the screens that the platform reports reaches the open
// windows, once, after the platform has told it.
TEST_F(ScreenTest, OpenWindowsHearOfEachChangeOfTheScreens) {
  struct Listening : TestWindow {
    int heard = 0;
    void Event_ScreensChanged() override { ++heard; }
  };
  WatchScreenChanges();
  auto window = std::make_shared<Listening>();
  // Constructor opens the window, because the changes are meant for open windows.
  window->Constructor();
  QScreen* screen = QGuiApplication::primaryScreen();
  struct Change {
    const char* name;
    std::function<void()> report;
  };
  const Change changes[] = {
      {"a screen added", [screen] { emit qGuiApp->screenAdded(screen); }},
      {"a screen removed", [screen] { emit qGuiApp->screenRemoved(screen); }},
      {"a new main screen", [screen] { emit qGuiApp->primaryScreenChanged(screen); }},
      {"a screen moved or resized", [screen] { emit screen->geometryChanged(screen->geometry()); }},
  };
  for (const Change& change : changes) {
    window->heard = 0;
    change.report();
    EXPECT_EQ(window->heard, 0) << change.name << ": heard before the platform has told all of it";
    // processEvents delivers the queued notice, and heard must then be exactly 1: one platform
    // signal never produces two calls.
    QCoreApplication::processEvents();
    EXPECT_EQ(window->heard, 1) << change.name;
  }
}

}  // namespace
}  // namespace rt
