// Keeping the window that is shown wholly on a screen, title bar included:
// after the opening, once the window manager has framed it, and whenever the
// screens change while the program runs.
#include "on_screen.h"

#include <algorithm>

#include "window1.h"

namespace {

// The nearest position from `pos` at which `size` fits into start .. start + extent; the start
// itself when it cannot fit, so the title bar and the day number in the top left corner stay in view.
Int64 NearestInside(Int64 pos, Int64 size, Int64 start, Int64 extent) {
  return std::max(start, std::min(pos, start + extent - size));
}

bool WhollyOn(const Area& a, const rt::ScreenInfo& s) {
  return a.left >= s.Left() && a.top >= s.Top() && a.left + a.width <= s.Left() + s.Width() &&
         a.top + a.height <= s.Top() + s.Height();
}

// Pixels of the area on the screen.
Int64 Overlap(const Area& a, const rt::ScreenInfo& s) {
  const Int64 across = std::min(a.left + a.width, s.Left() + s.Width()) - std::max(a.left, s.Left());
  const Int64 down = std::min(a.top + a.height, s.Top() + s.Height()) - std::max(a.top, s.Top());
  return std::max<Int64>(across, 0) * std::max<Int64>(down, 0);
}

}  // namespace

Area ContentOf(const rt::Window& window) { return {window.Left(), window.Top(), window.Width(), window.Height()}; }

rt::Ref<rt::ScreenInfo> ScreenUnder(const Area& area) {
  rt::Ref<rt::ScreenInfo> home = rt::Screen(0);
  Int64 most = 0;
  for (Int64 i = 0; i < rt::ScreenCount(); ++i) {
    const rt::Ref<rt::ScreenInfo> screen = rt::Screen(i);
    if (!screen) continue;
    if (const Int64 pixels = Overlap(area, *screen); pixels > most) {
      most = pixels;
      home = screen;
    }
  }
  return home;
}

// A window that is not wholly on a screen (one taken away or made smaller,
// the small form pushed off by shrinking, a window left across two screens,
// a title bar above the top edge) is moved the least distance that puts it
// wholly on the screen it is on; otherwise most of it could open out of reach
// and be saved there, or it could not be dragged by its title bar. A window
// wholly on a screen never moves. The content area stays the window's place.
void Window1::Keep_On_Screen() {
  const rt::FrameMargins f = Frame();  // all 0 with no window manager, or before it has framed the window
  const Area framed{Left() - f.left, Top() - f.top, Width() + f.left + f.right, Height() + f.top + f.bottom};
  const rt::Ref<rt::ScreenInfo> home = ScreenUnder(framed);
  if (!home || WhollyOn(framed, *home)) return;
  Left(f.left + NearestInside(framed.left, framed.width, home->Left(), home->Width()));
  Top(f.top + NearestInside(framed.top, framed.height, home->Top(), home->Height()));
}

void Window1::Event_ScreensChanged() { Keep_On_Screen(); }
void Window1::Event_FrameChanged() { Keep_On_Screen(); }
