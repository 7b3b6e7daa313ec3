// Weekday, month length and second Monday.
#include "rules.h"

#include <array>
#include <cmath>

namespace rules {

namespace {

// Integer part of floor(x): the quarter, century and 400-year counts are taken in double
// precision, so very large years round the same way as the original arithmetic.
std::int64_t Floor_Div(std::int64_t numerator, double divisor) {
  return static_cast<std::int64_t>(std::floor(static_cast<double>(numerator) / divisor));
}

}  // namespace

std::int64_t Get_Week(std::int64_t year, std::int64_t month, std::int64_t day) {
  if (year <= 1582) return 8;  // before the first full Gregorian year: no weekday
  // January and February count as months 13 and 14 of the year before, so the leap day
  // falls at the end of the counting year.
  const std::int64_t y = month <= 2 ? year - 1 : year;     // >= 1582
  const std::int64_t n = month <= 2 ? month + 12 : month;  // 3...14 for a real month
  const std::int64_t a = y + Floor_Div(y, 4.0);            // years plus leap days
  const std::int64_t b = Floor_Div(y, 100.0);              // century years without one
  const std::int64_t c = Floor_Div(y, 400.0);              // ... of which 400-year ones have one
  const std::int64_t e = Floor_Div(13 * n + 8, 5.0);       // days before month n, mod 7
  const std::int64_t s = a - b + c + e + day;              // > 0 for any day >= 1
  return s % 7 + 1;  // truncating: a negative s (day far below 1) gives 0 or less
}

std::int64_t Month_Long(std::int64_t year, std::int64_t month) {
  // Three tests in turn, each overwriting the one before; % truncates, so months outside
  // 1...12 come out as the first two tests make them.
  std::int64_t days = 0;
  if (month < 8) days = 30 + month % 2;  // Jan, Mar, May, Jul 31; Apr, Jun 30
  if (month > 7) days = 31 - month % 2;  // Aug, Oct, Dec 31; Sep, Nov 30
  if (month == 2) {
    days = year % 4 == 0 ? 29 : 28;
    if (year % 100 == 0) days = 28;
    if (year % 400 == 0) days = 29;
  }
  return days;
}

std::int64_t Second_Monday(std::int64_t weekday_of_first) {
  // Index: weekday of the 1st, 1 (Sunday) ... 7 (Saturday).
  static constexpr std::array<std::int64_t, 7> kDay{9, 8, 14, 13, 12, 11, 10};
  if (weekday_of_first < 1 || weekday_of_first > 7) return 0;
  return kDay[static_cast<std::size_t>(weekday_of_first - 1)];
}

}  // namespace rules
