// GoogleTest's main for tests that need a Qt application: the offscreen
// platform, and the user's folders pointed at a temporary place so that no
// test ever touches the real ones.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include <cstdlib>

#include "testing.h"
#include "window.h"

namespace {

// Each test starts as a new process would, also when all run in one.
class ForgetTheRunAfterEachTest : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override { rt::for_tests::ForgetRun(); }
};

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QTemporaryDir home;
  setenv("HOME", home.path().toUtf8().constData(), 1);
  setenv("XDG_CONFIG_HOME", (home.path() + "/.config").toUtf8().constData(), 1);
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new ForgetTheRunAfterEachTest);
  int status = RUN_ALL_TESTS();
  rt::DropAllWindows();  // windows go before the application does
  return status;
}
