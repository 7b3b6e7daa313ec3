// Japanese calendar rules: weekdays, month lengths, era text and national holidays.
// Pure functions of their arguments: no state, no I/O, no dependency beyond the standard library.
//
// Conventions shared with the rest of Tarv:
//   weekday  1 = Sunday, 2 = Monday ... 7 = Saturday; 8 stands for "no weekday" (years up to 1582)
//   year     Western (Gregorian) year
//   month    1...12 (January = 1)
//   day      day of the month, from 1
// No argument is validated; out-of-range values give the arithmetic results described below.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rules {

// Weekday 1...7 of the date, or 8 when year <= 1582 (month and day are then ignored).
// The day is only added, so day 0 is the day before the 1st and day d + 7 has the weekday of day d.
// Exact for every Gregorian date from 1583-01-01 on while a double holds the year exactly
// (to 2^53); past that it stays 1...7, and the sum fits for years to 7 * 10^18. O(1).
std::int64_t Get_Week(std::int64_t year, std::int64_t month, std::int64_t day);

// Days of the month, 28...31, by the Gregorian leap rule. A month outside 1...12 still gets an
// alternating 30/31-style value (truncating remainder), e.g. month -1 gives 29.
std::int64_t Month_Long(std::int64_t year, std::int64_t month);

// Day of the month (8...14) of the second Monday, given the weekday 1...7 of the 1st; 0 for any
// other argument. The third Monday is this plus 7.
std::int64_t Second_Monday(std::int64_t weekday_of_first);

// Era text in UTF-8, e.g. "令和6年": era word, era year ("元" for the first), "年".
// Each era starts on January 1 of its first year, except that 2019 splits by month: months up
// to 4 (including 0 and below) are 平成31年, months from 5 are 令和元年. Years before 1868 give "年".
std::string Nen(std::int64_t year, std::int64_t month);

// One step of the holiday rules on the day grid.
struct Mark {
  std::int64_t day;  // 1...30: no rule reaches the 31st
  bool red;          // true: colour the day red and set its name; false: set the name only
  std::string name;  // holiday name in UTF-8, shown as the day's tooltip
};

// The holiday marks of one month, in the order the rules apply them. Applying them in order to
// empty cells (a later name replaces an earlier one) gives the month's holidays; a retag (red
// false) only ever follows a mark of the same day. Nothing before 1948, nothing for a month
// outside 1...12. weekday_of_first must be Get_Week(year, month, 1): every weekday in the month
// is counted from it. The red days from 1955 to 2027 are the official national holidays.
// For any year every mark lies inside the month: where the equinox formula runs out of the
// month (from the 4650s), the equinox is held on the 1st.
std::vector<Mark> Cong_Day(std::int64_t year, std::int64_t month, std::int64_t weekday_of_first);

}  // namespace rules
