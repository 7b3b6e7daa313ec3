// The window manager's frame: a window hears of it once the platform knows
// it, some moments after the show, and Frame then tells it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWindow>

#include "internal/window_widget.h"
#include "test_window.h"

namespace rt {
namespace {

struct Listening : TestWindow {
  int heard = 0;
  FrameMargins heard_frame;
  void Event_FrameChanged() override {
    ++heard;
    heard_frame = Frame();
  }
};

TEST(FrameTest, AShownWindowHearsOfItsFrameOnce) {
  auto window = std::make_shared<Listening>();
  EXPECT_EQ(window->Frame(), FrameMargins{}) << "before the show";
  window->Constructor();  // opens and shows it
  EXPECT_EQ(window->heard, 0) << "told before the show has returned";
  QApplication::processEvents();

  const QMargins platform = window->ContentWidget()->windowHandle()->frameMargins();
  ASSERT_FALSE(platform.isNull()) << "the offscreen platform frames its windows";
  const FrameMargins frame{platform.left(), platform.top(), platform.right(), platform.bottom()};
  EXPECT_EQ(window->heard, 1);
  EXPECT_EQ(window->heard_frame, frame);
  EXPECT_EQ(window->Frame(), frame);

  // Moved, hidden and shown again: the same frame, nothing to tell.
  window->Left(window->Left() + 10);
  window->Hide();
  window->Show();
  QApplication::processEvents();
  EXPECT_EQ(window->heard, 1);
}

}  // namespace
}  // namespace rt
