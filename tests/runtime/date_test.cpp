#include "date.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "testing.h"

namespace rt {
namespace {

class DateTest : public testing::Test {
 protected:
  void TearDown() override { SetClock(nullptr); }
  static void SetNow(LocalTime t) {
    SetClock([t] { return t; });
  }
};

TEST_F(DateTest, ReadsTheClockSeamAndTheMachineClockWhenCleared) {
  SetNow({1999, 12, 31, 23, 59, 58});
  const Date d;
  EXPECT_EQ(d.Year(), 1999);
  EXPECT_EQ(d.Month(), 12);
  EXPECT_EQ(d.Day(), 31);
  EXPECT_EQ(d.Hour(), 23);
  EXPECT_EQ(d.Minute(), 59);
  EXPECT_EQ(d.Second(), 58);

  SetClock(nullptr);
  const Date now;
  EXPECT_GE(now.Year(), 2024);
  EXPECT_GE(now.Month(), 1);
  EXPECT_LE(now.Month(), 12);
}

// Sets TZ for the life of the object, then puts the caller's back.
class ZoneScope {
 public:
  ZoneScope() {
    if (const char* tz = std::getenv("TZ")) saved_ = tz;
  }
  ~ZoneScope() {
    saved_ ? setenv("TZ", saved_->c_str(), 1) : unsetenv("TZ");
    tzset();
  }
  void Set(const char* tz) { setenv("TZ", tz, 1); }

 private:
  std::optional<std::string> saved_;
};

// A machine that changes zone while running: the next Date is in the new
// zone. 14 hours east and 12 hours west of UTC are 26 hours apart, so their
// days differ at every moment.
TEST_F(DateTest, TheMachineClockFollowsAChangeOfTimeZone) {
  ZoneScope zone;
  zone.Set("EAST-14");
  const Date east;
  zone.Set("WEST+12");
  const Date west;
  EXPECT_NE(east.Day(), west.Day());
  EXPECT_NE(east.Hour(), west.Hour());
}

TEST_F(DateTest, DayOfWeekCountsFromSunday) {
  struct Case { Int64 y, m, d, dayOfWeek; };
  const Case cases[] = {
      {2024, 1, 1, 2},    // Monday
      {2000, 2, 29, 3},   // Tuesday, a leap day of a century leap year
      {2026, 3, 3, 3},    // Tuesday
      {2023, 12, 31, 1},  // Sunday
      {2024, 12, 28, 7},  // Saturday
      {1970, 1, 1, 5},    // Thursday
      {1900, 3, 1, 5},    // Thursday, after the missing 1900-02-29
      {1600, 1, 1, 7},    // Saturday, before 1970
      {1, 1, 1, 2},       // Monday
  };
  for (const auto& c : cases) {
    SetNow({c.y, c.m, c.d, 12, 0, 0});
    EXPECT_EQ(Date().DayOfWeek(), c.dayOfWeek) << c.y << "-" << c.m << "-" << c.d;
  }
}

}  // namespace
}  // namespace rt
