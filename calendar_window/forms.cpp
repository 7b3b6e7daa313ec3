// The window's three forms (forms.h): the calendar form, widened to the
// settings strip, and the small form that shows only today's number.
// Shrinking and growing keep the window's right edge when it lies right of
// the centre of the screen it is on, and its bottom edge when it lies below it.
#include <utility>

#include "forms.h"
#include "on_screen.h"
#include "open_pref.h"
#include "pictures.h"
#include "window1.h"

namespace {

struct Side {
  bool right;  // right of the screen's centre, or less than a pixel left of it
  bool below;
};

// Measured on the screen the window is on, from that screen's own left and
// top: the main screen may stand beside another, away from the origin.
Side SideOf(const rt::Window& w) {
  const rt::Ref<rt::ScreenInfo> screen = ScreenUnder(ContentOf(w));
  const double sw = double(screen->Width());
  const Int64 dx = rt::Truncate(double(screen->Left()) + sw / 2 - (double(w.Width()) / 2 + double(w.Left())));
  const double sh = double(screen->Height());
  const Int64 dy = rt::Truncate(double(screen->Top()) + sh / 2 - (double(w.Height()) / 2 + double(w.Top())));
  return {dx < 1, dy < 1};
}

// The corner places of a release: y > 102 and x > 75; left of 89 the
// settings button's, from 89 on the shrink button's.
constexpr Int64 kCornerTop = 102, kCornerLeft = 75, kShrinkLeft = 89;

}  // namespace

void Window1::Small_Win() {
  const Side side = SideOf(*this);
  Width(kSmallForm.width);
  Height(kSmallForm.height);
  if (side.below) Top(Top() + kCalendarForm.height - Height());
  if (side.right) Left(Left() + kCalendarForm.width - Width());
}

void Window1::Large_Win() {
  const Side side = SideOf(*this);
  if (side.below) Top(Top() + Height() - kCalendarForm.height);
  if (side.right) Left(Left() + Width() - kCalendarForm.width);
  Width(kCalendarForm.width);
  Height(kCalendarForm.height);
}

void Window1::Event_MouseEnter() {
  Canvas6()->Visible(true);
  Canvas7()->Visible(true);
}

void Window1::Event_MouseMove(Int64, Int64) {
  Canvas6()->Visible(true);
  Canvas7()->Visible(true);
}

void Window1::Event_MouseExit() {
  Canvas6()->Visible(false);
  Canvas7()->Visible(false);
}

void Window1::Canvas6_MouseEnter(rt::Canvas& c) { c.Visible(true); }
void Window1::Canvas6_MouseMove(rt::Canvas& c, Int64, Int64) { c.Visible(true); }
void Window1::Canvas7_MouseEnter(rt::Canvas& c) { c.Visible(true); }
void Window1::Canvas7_MouseMove(rt::Canvas& c, Int64, Int64) { c.Visible(true); }

bool Window1::Canvas6_MouseDown(rt::Canvas& c, Int64, Int64) { return ShowPressed(c, smal2); }

bool Window1::Canvas7_MouseDown(rt::Canvas& c, Int64, Int64) { return ShowPressed(c, Set2); }

void Window1::Canvas6_MouseUp(rt::Canvas&, Int64, Int64) { Shrink(); }
void Window1::Canvas7_MouseUp(rt::Canvas&, Int64, Int64) { Open_Settings(); }

void Window1::Shrink() {
  Canvas6()->Backdrop(smal());
  Small_Win();
  Win_Small = true;
  // Today's number as today's cell shows it, whenever the small form is entered.
  // With another month in view that cell holds another day: the number copied
  // at the opening or the last change of day (always today's) stands.
  if (YearTxt()->Text() == rt::Str(Start_Year) && TukTxt()->Text() == rt::Str(Start_Month)) {
    const Int64 cell = Get_Week(Start_Year, Start_Month, 1) + Start_Day - 1;
    DayTxt()->Text(D[cell]->Text());
    DayTxt()->TextColor(D[cell]->TextColor());
  }
  DayTxt()->Visible(true);
  Canvas1()->Backdrop(Blank());
}

void Window1::Open_Settings() {
  Canvas7()->Backdrop(::Set());  // the picture, not the window's property setter
  Open_Pref();
}

// Any press in the small form brings the calendar form back.
bool Window1::Event_MouseDown(Int64, Int64) {
  leaving_small_form_ = Win_Small;
  if (Win_Small) {
    Win_Small = false;
    Canvas1()->Enabled(true);
    Canvas1()->Backdrop(BakYea());
    DayTxt()->Visible(false);
    Large_Win();
  }
  return true;
}

// A release over the corner buttons' places acts even while they are hidden,
// but not the release of the click that left the small form: where the
// calendar form grows leftward and upward, the unmoved pointer lands on the
// shrink place, and the click would shrink the window straight back.
void Window1::Event_MouseUp(Int64 x, Int64 y) {
  if (std::exchange(leaving_small_form_, false)) return;
  if (!(y > kCornerTop && x > kCornerLeft)) return;
  if (x < kShrinkLeft)
    Open_Settings();
  else
    Shrink();
}
