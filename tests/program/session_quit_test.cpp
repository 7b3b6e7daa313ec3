// A quit from the session (a logout, a shutdown): nobody is there to read a
// message box, so a save that cannot work is one line on standard error, and
// the program quits with 0 all the same.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "application.h"
#include "calendar_fixture.h"
#include "testing.h"

namespace {

class SessionQuitTest : public CalendarTest {
 protected:
  void TearDown() override {
    rt::ResetQuitRequest();
    CalendarTest::TearDown();
  }
};

TEST_F(SessionQuitTest, AFailedSaveIsOneLineOnStandardErrorAndTheQuitGoesOn) {
  // A plain file where the settings' folder belongs: no save can work.
  std::filesystem::create_directories(PrefsFolder().parent_path());
  std::ofstream(PrefsFolder()) << "not a folder\n";
  auto w = Open();

  testing::internal::CaptureStderr();
  rt::QuitForSession();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "program_tests: 設定が保存できませんでした。\n");
  EXPECT_TRUE(messages.empty()) << "a message box was shown: " << messages.front();
  EXPECT_EQ(rt::QuitRequested(), std::optional<Int64>(0));
}

}  // namespace
