// Dates: a new Date holds the local date and time of the moment it was made.
#pragma once

#include "basics.h"

namespace rt {

// One reading of the clock, in local time. month 1-12, day 1-31, hour 0-23.
struct LocalTime {
  Int64 year, month, day, hour, minute, second;
};

class Date {
 public:
  Date();  // now, in local time

  Int64 Year() const { return t_.year; }
  Int64 Month() const { return t_.month; }
  Int64 Day() const { return t_.day; }
  Int64 Hour() const { return t_.hour; }
  Int64 Minute() const { return t_.minute; }
  Int64 Second() const { return t_.second; }
  Int64 DayOfWeek() const;  // 1 = Sunday ... 7 = Saturday

 private:
  LocalTime t_;
};

}  // namespace rt
