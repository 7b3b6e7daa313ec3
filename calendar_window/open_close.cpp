// Opening and closing the calendar window.
#include <algorithm>

#include "application.h"
#include "colors.h"
#include "date.h"
#include "forms.h"
#include "module1.h"
#include "pictures.h"
#include "screen.h"
#include "window1.h"

namespace {

// The day grid: cell 7 (r - 1) + c sits in row r (1..6), column c (1..7, Sunday first).
constexpr Int64 CellTop(Int64 row) { return 40 + 12 * (row - 1); }    // 40 .. 100
constexpr Int64 CellLeft(Int64 col) { return 4 + 14 * (col - 1); }   // 4 .. 88

// Bring back a window whose corner lies off the only screen.
void CheckCorner(rt::Window& window) {
  if (rt::ScreenCount() != 1) return;
  if (window.Top() < 0 || window.Top() > rt::Screen(0)->Height()) window.Top(5);
  if (window.Left() < 0 || window.Left() > rt::Screen(0)->Width()) window.Left(0);
}

}  // namespace

void Window1::Event_Open() {
  ::Window1()->Width(kCalendarForm.width);
  ::Window1()->Height(kCalendarForm.height);

  rt::Date now;
  Start_Year = now.Year();
  Start_Month = now.Month();
  Start_Day = now.Day();

  Int64 red = 0, green = 0, blue = 0;
  Read_Prefs(red, green, blue);

  Make_Cells();

  Reset_Day();
  Disp_Title();
  Present_Set();

  // A stored black, like a missing file, gives the white background.
  Module1::My_Col = rt::RGB(red, green, blue);
  if (Module1::My_Col == colors::kBlack) Module1::My_Col = colors::kWhite;
  ::Window1()->BackColor(Module1::My_Col);

  CheckCorner(*::Window1());

  // The small form's day number follows today's cell, whichever form shows.
  const Int64 today = Get_Week(Start_Year, Start_Month, 1) + Start_Day - 1;
  DayTxt()->Text(D[today]->Text());
  DayTxt()->TextColor(D[today]->TextColor());

  if (Win_Small) {
    Small_Win();
    Canvas1()->Enabled(false);
    Canvas1()->Backdrop(Blank());
    DayTxt()->Visible(true);
  }
  Keep_On_Screen();

  Open_Opacity();

  if (CheckBox1()->Value()) Draw_Dock();
}

// 0 is the unset percent. One outside the sliders' range (never saved, but a
// hand-edited file) opens at the nearest end, never invisible, and the percent
// text and the slider show what the window does.
void Window1::Open_Opacity() {
  if (Module1::Trans == 0) Module1::Trans = 100;
  Module1::Trans = std::clamp(Module1::Trans, Slider1()->Minimum(), Slider1()->Maximum());
  rt::WindowExtensions::Opacity(*this, static_cast<float>(static_cast<double>(Module1::Trans) / 100.0));
  TransText()->Text(rt::Str(Module1::Trans));
  Slider1()->Value(Module1::Trans);
}

void Window1::Make_Cells() {
  D[0] = StaticText1(0);
  for (Int64 i = 1; i <= 42; ++i) {
    auto cell = __New<class StaticText1>();
    cell->Constructor();
    D[i] = cell;
  }
  for (Int64 r = 1; r <= 6; ++r) {
    for (Int64 c = 1; c <= 7; ++c) {
      D[7 * (r - 1) + c]->Top(CellTop(r));
      D[7 * (r - 1) + c]->Left(CellLeft(c));
    }
  }
}

// The window never refuses to close.
bool Window1::Event_CancelClose(bool) { return false; }

void Window1::Event_Close() {
  Save_State();
  rt::Quit(0);
}
