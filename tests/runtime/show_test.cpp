// Show brings a window back to the user whatever became of it: hidden,
// minimised by the user, or both; a maximised window stays maximised.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include <ostream>

#include "internal/window_widget.h"
#include "test_window.h"

namespace {

// Each case gives the window state set after the first Show, whether the window is then hidden,
// and the state expected after the second Show.
struct Case {
  const char* name;
  Qt::WindowStates state;
  bool hidden;
  Qt::WindowStates after;
};
// Lets GoogleTest print a case by its name in failure messages instead of dumping its bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class ShowTest : public testing::TestWithParam<Case> {};

TEST_P(ShowTest, BringsTheWindowBackUnminimised) {
  auto w = std::make_shared<TestWindow>();
  QWidget* widget = w->ContentWidget();
  w->Show();
  widget->setWindowState(GetParam().state);
  if (GetParam().hidden) w->Hide();
  // The state change and the hide are processed before Show runs again, so Show sees the window as
  // it became.
  QApplication::processEvents();
  w->Show();
  QApplication::processEvents();
  EXPECT_TRUE(widget->isVisible());
  // For MaximisedAndMinimised only the minimised flag must be gone, leaving Qt::WindowMaximized.
  EXPECT_EQ(widget->windowState(), GetParam().after);
  w->Hide();
}

// The lambda names each instance after its case, e.g.
// States/ShowTest.BringsTheWindowBackUnminimised/Hidden.
INSTANTIATE_TEST_SUITE_P(
    States, ShowTest,
    testing::Values(Case{"Minimised", Qt::WindowMinimized, false, Qt::WindowNoState},
                    Case{"MinimisedThenHidden", Qt::WindowMinimized, true, Qt::WindowNoState},
                    Case{"MaximisedAndMinimised", Qt::WindowMaximized | Qt::WindowMinimized, false,
                         Qt::WindowMaximized},
                    Case{"Hidden", Qt::WindowNoState, true, Qt::WindowNoState}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
