#include "screen.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include "testing.h"

namespace rt {
namespace {

class ScreenTest : public testing::Test {
 protected:
  void TearDown() override { SetScreens(std::nullopt); }
};

TEST_F(ScreenTest, SeamListsScreensMainFirst) {
  SetScreens(std::vector<ScreenRect>{{0, 0, 1920, 1080}, {-1280, 56, 1280, 1024}});
  ASSERT_EQ(ScreenCount(), 2);
  EXPECT_EQ(Screen(0)->Width(), 1920);
  EXPECT_EQ(Screen(0)->Height(), 1080);
  EXPECT_EQ(Screen(1)->Left(), -1280);
  EXPECT_EQ(Screen(1)->Top(), 56);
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

}  // namespace
}  // namespace rt
