#include "date.h"

#include <ctime>

#include "internal/seams.h"

namespace rt {
namespace {

// time() and localtime_r() on purpose: end-to-end tests move the clock with
// libfaketime, which intercepts exactly these. localtime_r() keeps the zone it
// read first, so tzset() reads it again (TZ, or a changed /etc/localtime):
// after a laptop changes zone, the day turns at the new zone's midnight.
LocalTime MachineTime() {
  tzset();
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  return {tm.tm_year + Int64{1900}, tm.tm_mon + Int64{1}, tm.tm_mday,
          tm.tm_hour,               tm.tm_min,            tm.tm_sec};
}

// Days from 1970-01-01 in the proleptic Gregorian calendar, for any year
// (negative ones too): years are counted from March so that the leap day is
// the last day of a year, in 400-year eras of 146097 days.
Int64 DaysFromCivil(Int64 y, Int64 m, Int64 d) {
  y -= m <= 2 ? 1 : 0;
  const Int64 era = (y >= 0 ? y : y - 399) / 400;
  const Int64 yearOfEra = y - era * 400;                                 // 0-399
  const Int64 dayOfYear = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;  // 0-365
  const Int64 dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

}  // namespace

// Every Date reads the clock through one seam, so that tests can set "now".
Date::Date() : t_(seams::Clock() ? seams::Clock()() : MachineTime()) {}

Int64 Date::DayOfWeek() const {
  // 1970-01-01 was a Thursday, 4 days after a Sunday.
  Int64 sinceSunday = (DaysFromCivil(t_.year, t_.month, t_.day) + 4) % 7;
  if (sinceSunday < 0) sinceSunday += 7;
  return sinceSunday + 1;
}

}  // namespace rt
