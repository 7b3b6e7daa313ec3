// The calendar window's rules: thin calls into the rules library, which
// holds no state and knows nothing of windows.
#include "basics.h"
#include "rules.h"
#include "window1.h"

Int64 Window1::Get_Week(Int64 year, Int64 month, Int64 day) { return rules::Get_Week(year, month, day); }

Int64 Window1::Month_Long(Int64 year, Int64 month) { return rules::Month_Long(year, month); }

Int64 Window1::Second_Monday(Int64 weekdayOfFirst) { return rules::Second_Monday(weekdayOfFirst); }

// 2019 is divided by month, so the era reads the month label, which every
// caller writes first.
std::string Window1::Nen(Int64 year) {
  Int64 month = rt::Truncate(rt::Val(TukTxt()->Text()));
  return rules::Nen(year, month);
}

// The rules keep every mark inside its month; a cell outside the grid is
// still skipped, so no rule can ever write past D(1..42).
void Window1::Cong_Day(Int64 year, Int64 month, Int64 weekdayOfFirst) {
  for (const rules::Mark& mark : rules::Cong_Day(year, month, weekdayOfFirst)) {
    const Int64 cell = weekdayOfFirst + mark.day - 1;
    if (cell < 1 || cell > 42) continue;
    if (mark.red) Set_Red(cell);
    D[cell]->HelpTag(mark.name);
  }
}
