// The five picture buttons of the top row: previous year, previous month,
// today, next month, next year. Each shows its pressed face from the press
// to the release, and steps on the release.
#include "colors.h"
#include "date.h"
#include "pictures.h"
#include "window1.h"

bool Window1::Canvas1_MouseDown(rt::Canvas& c, Int64, Int64) {
  // In the small form this button is the blank holder of the day number.
  if (Win_Small) return false;
  return ShowPressed(c, BakYea2);
}

bool Window1::Canvas2_MouseDown(rt::Canvas& c, Int64, Int64) { return ShowPressed(c, BakMon2); }
bool Window1::Canvas3_MouseDown(rt::Canvas& c, Int64, Int64) { return ShowPressed(c, Reset2); }
bool Window1::Canvas4_MouseDown(rt::Canvas& c, Int64, Int64) { return ShowPressed(c, NextMon2); }
bool Window1::Canvas5_MouseDown(rt::Canvas& c, Int64, Int64) { return ShowPressed(c, NextYea2); }

void Window1::Canvas1_MouseUp(rt::Canvas& c, Int64, Int64) { Step_Month(c, BakYea, -1, 0); }
void Window1::Canvas2_MouseUp(rt::Canvas& c, Int64, Int64) { Step_Month(c, BakMon, 0, -1); }
void Window1::Canvas4_MouseUp(rt::Canvas& c, Int64, Int64) { Step_Month(c, NextMon, 0, 1); }
void Window1::Canvas5_MouseUp(rt::Canvas& c, Int64, Int64) { Step_Month(c, NextYea, 1, 0); }

// Today's month, redrawn even when it is already shown.
void Window1::Canvas3_MouseUp(rt::Canvas&, Int64, Int64) {
  Reset_Day();
  Present_Set();
  Canvas3()->Backdrop(Reset());
}

// The shown month lives only in the year and month labels: read them back,
// step, and show the new month (with today marked when it is today's).
void Window1::Step_Month(rt::Canvas& released, PictureAccessor normal, Int64 yearStep, Int64 monthStep) {
  Reset_Day();
  rt::Date today;
  Int64 y = rt::Truncate(rt::Val(YearTxt()->Text()));
  Int64 m = rt::Truncate(rt::Val(TukTxt()->Text()));
  y += yearStep;
  m += monthStep;
  if (m < 1) {
    m = 12;
    --y;
  } else if (m > 12) {
    m = 1;
    ++y;
  }
  if (today.Year() == y && today.Month() == m) {
    Present_Set();
    return;
  }
  YearTxt()->Text(rt::Str(y));
  TukTxt()->TextColor(colors::kMonthGreen);
  TukTxt()->Text(rt::Str(m));
  NenTxt()->Text(Nen(y));
  const Int64 w = Get_Week(y, m, 1);
  Set_Day(w, Month_Long(y, m));
  Cong_Day(y, m, w);
  Disp_Day();
  // The released button's normal face once more: in the small form Disp_Day
  // leaves the first button alone.
  released.Backdrop(normal());
}
