// Keeping the window that is shown wholly on a screen: after the opening, and
// whenever the screens change while the program runs.
#include <algorithm>

#include "screen.h"
#include "window1.h"

namespace {

// The nearest position from `pos` at which `size` fits into start .. start + extent; the start
// itself when it cannot fit, so the day number in the top left corner stays in view.
Int64 NearestInside(Int64 pos, Int64 size, Int64 start, Int64 extent) {
  return std::max(start, std::min(pos, start + extent - size));
}

bool WhollyOn(const rt::Window& w, const rt::ScreenInfo& s) {
  return w.Left() >= s.Left() && w.Top() >= s.Top() && w.Left() + w.Width() <= s.Left() + s.Width() &&
         w.Top() + w.Height() <= s.Top() + s.Height();
}

// Pixels of the window on the screen.
Int64 Overlap(const rt::Window& w, const rt::ScreenInfo& s) {
  const Int64 across = std::min(w.Left() + w.Width(), s.Left() + s.Width()) - std::max(w.Left(), s.Left());
  const Int64 down = std::min(w.Top() + w.Height(), s.Top() + s.Height()) - std::max(w.Top(), s.Top());
  return std::max<Int64>(across, 0) * std::max<Int64>(down, 0);
}

}  // namespace

// A form that is not wholly on a screen (one taken away or made smaller, the
// small form pushed off by shrinking, a window left across two screens) is
// moved the least distance that puts it wholly on the screen it overlaps
// most, or on the main screen when it overlaps none; otherwise most of it
// could open out of reach and be saved there. A window wholly on a screen
// never moves.
void Window1::Keep_On_Screen() {
  rt::Ref<rt::ScreenInfo> home = rt::Screen(0);
  Int64 most = 0;
  for (Int64 i = 0; i < rt::ScreenCount(); ++i) {
    const rt::Ref<rt::ScreenInfo> screen = rt::Screen(i);
    if (!screen) continue;
    if (WhollyOn(*this, *screen)) return;
    if (const Int64 pixels = Overlap(*this, *screen); pixels > most) {
      most = pixels;
      home = screen;
    }
  }
  if (!home) return;
  Left(NearestInside(Left(), Width(), home->Left(), home->Width()));
  Top(NearestInside(Top(), Height(), home->Top(), home->Height()));
}

void Window1::Event_ScreensChanged() { Keep_On_Screen(); }
