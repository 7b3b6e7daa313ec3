// GoogleTest's main for tests that need a Qt application: the offscreen
// platform, and the user's folders pointed at a temporary place so that no
// test ever touches the real ones.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include <cstdlib>

#include "runtime/window.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QTemporaryDir home;
  setenv("HOME", home.path().toUtf8().constData(), 1);
  setenv("XDG_CONFIG_HOME", (home.path() + "/.config").toUtf8().constData(), 1);
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  int status = RUN_ALL_TESTS();
  rt::_DropAllWindows();  // windows go before the application does
  return status;
}
