// The month view: paints one month into the 42 day cells and the labels.
#include "colors.h"
#include "date.h"
#include "pictures.h"
#include "today_text.h"
#include "window1.h"

void Window1::Reset_Day() {
  for (Int64 i = 1; i <= 42; ++i) {
    D[i]->Bold(false);
    D[i]->Underline(false);
    D[i]->HelpTag("");
  }
  for (Int64 i = 1; i <= 42; ++i) D[i]->TextColor(colors::kBlack);
  for (Int64 i = 1; i <= 36; i += 7) D[i]->TextColor(colors::kRed);   // the Sunday column
  for (Int64 i = 7; i <= 42; i += 7) D[i]->TextColor(colors::kBlue);  // the Saturday column
}

// `first` is the weekday of the 1st (1..7, or 8 before 1583), so the month
// ends by cell 38 at the latest.
void Window1::Set_Day(Int64 first, Int64 days) {
  for (Int64 cell = 1; cell <= 42; ++cell) {
    const Int64 n = cell - first + 1;
    if (n < 1 || n > days) {
      D[cell]->Text("");
    } else {
      D[cell]->Text(rt::Str(n));
      if (n < 10) D[cell]->Text(" " + D[cell]->Text());
    }
  }
}

// Today's mark: an underline, whatever the name says.
void Window1::Set_Bold(Int64 cell) { D[cell]->Underline(true); }

void Window1::Set_Red(Int64 cell) { D[cell]->TextColor(colors::kRed); }

void Window1::Present_Set() {
  rt::Date today;
  const Int64 y = today.Year(), m = today.Month(), d = today.Day();
  YearTxt()->Text(rt::Str(y));
  TukTxt()->TextColor(colors::kMonthGreen);
  TukTxt()->Text(rt::Str(m));
  NenTxt()->Text(Nen(y));
  const Int64 w = Get_Week(y, m, 1);
  const Int64 n = Month_Long(y, m);
  Set_Day(w, n);
  Set_Bold(w + d - 1);
  Cong_Day(y, m, w);
  Disp_Day();
}

void Window1::Disp_Title() { ::Window1()->Title(TitleOf(rt::Date())); }

void Window1::Disp_Day() {
  // In the small form the first button is the blank holder of the day number.
  if (!Win_Small) Canvas1()->Backdrop(BakYea());
  Canvas2()->Backdrop(BakMon());
  Canvas3()->Backdrop(Reset());
  Canvas4()->Backdrop(NextMon());
  Canvas5()->Backdrop(NextYea());
}
