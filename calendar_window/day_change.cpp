// Following the clock: once a second, a new day moves the window to it.
#include "date.h"
#include "today_text.h"
#include "window1.h"

void Window1::Timer1_Action(rt::Timer&) { Check_Day(); }

// The whole date is compared, so any change of it (midnight, a wake from
// sleep, a clock set back by a day or by exactly a month or a year) is
// followed at the next tick.
void Window1::Check_Day() {
  rt::Date today;
  if (today.Day() == Start_Day && today.Month() == Start_Month && today.Year() == Start_Year) return;
  ::Window1()->Title(TitleOf(today));
  Start_Year = today.Year();
  Start_Month = today.Month();
  Start_Day = today.Day();
  Reset_Day();
  Present_Set();
  // The small form shows today's number in whichever form the window is, so
  // that entering it later shows today and not the day it was last copied.
  const Int64 cell = Get_Week(Start_Year, Start_Month, 1) + Start_Day - 1;
  DayTxt()->Text(D[cell]->Text());
  DayTxt()->TextColor(D[cell]->TextColor());
  if (CheckBox1()->Value()) Draw_Dock();
}
