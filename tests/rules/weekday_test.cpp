// Weekday, month length and second Monday.
#include "rules.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace {

using std::int64_t;

constexpr int64_t kSunday = 1, kMonday = 2, kTuesday = 3, kWednesday = 4, kSaturday = 7;

struct Date_Weekday {
  int64_t year, month, day;
  int64_t weekday;
};

TEST(GetWeek, KnownDatesAndEdges) {
  const Date_Weekday cases[] = {
      {2024, 1, 1, kMonday},                               // January counts as month 13 of the year before
      {2000, 3, 20, kMonday},    {2000, 2, 29, kTuesday},  // leap day of a 400-year
      {2000, 3, 1, kWednesday},  {2019, 5, 1, kWednesday},
      {1583, 1, 1, kSaturday},  // first day with a weekday
      {1582, 12, 31, 8},        // no weekday up to 1582, whatever month and day
      {1582, 13, 99, 8},         {-44, 3, 15, 8},
      {2024, 1, 0, kSunday},      // day 0 is the day before the 1st
      {2024, 1, 8, kMonday},      // day d + 7 has the weekday of day d
      {2023, 2, 29, kWednesday},  // past the month's end: March 1
      {2024, 4, 31, kWednesday},  // May 1
      {1583, 3, -1980, -4},       // far below 1 the sum is negative: truncating remainder
      {2024, -20, 1, kTuesday},   // months are not checked; the month offset is floored
  };
  for (const auto& c : cases) {
    EXPECT_EQ(rules::Get_Week(c.year, c.month, c.day), c.weekday) << c.year << "-" << c.month << "-" << c.day;
  }
}

struct Month_Days {
  int64_t year, month;
  int64_t days;
};

TEST(MonthLong, KnownMonthsAndOutOfRange) {
  const Month_Days cases[] = {
      {2024, 2, 29},
      {2023, 2, 28},
      {1900, 2, 28},
      {2000, 2, 29},
      {2100, 2, 28},
      {2024, 7, 31},
      {2024, 8, 31},
      {2024, 9, 30},
      {2024, 6, 30},
      {2024, 12, 31},
      // Not rejected: the alternating rule applies, with a truncating remainder.
      {2024, 0, 30},
      {2024, -1, 29},
      {2024, 13, 30},
      {2024, 14, 31},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(rules::Month_Long(c.year, c.month), c.days) << c.year << "-" << c.month;
  }
}

TEST(SecondMonday, EveryWeekdayOfTheFirst) {
  // Index: weekday of the 1st, 0...9; 0, 8 and 9 are not weekdays.
  const std::array<int64_t, 10> expected{0, 9, 8, 14, 13, 12, 11, 10, 0, 0};
  for (int64_t w = 0; w < 10; ++w) {
    EXPECT_EQ(rules::Second_Monday(w), expected[static_cast<std::size_t>(w)]) << "w=" << w;
  }
  EXPECT_EQ(rules::Second_Monday(-1), 0);
}

TEST(SecondMonday, IsTheSecondMondayOfRealMonths) {
  for (int64_t year = 1990; year <= 2030; ++year) {
    for (int64_t month = 1; month <= 12; ++month) {
      const int64_t d = rules::Second_Monday(rules::Get_Week(year, month, 1));
      EXPECT_EQ(rules::Get_Week(year, month, d), kMonday);
      EXPECT_TRUE(d >= 8 && d <= 14) << year << "-" << month;
    }
  }
}

bool Is_Leap(int64_t year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int64_t Days_In(int64_t year, int64_t month) {
  constexpr std::array<int64_t, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && Is_Leap(year) ? 29 : kDays[static_cast<std::size_t>(month - 1)];
}

// Every day from 1583-01-01 (a Saturday) to 2200-12-31 against a running day count: the weekday
// steps by one each day, so one slip in the leap rule or the month offsets shows at once.
TEST(GetWeek, WalksEveryDayFrom1583To2200) {
  int64_t count = 0;  // days since 1583-01-01
  for (int64_t year = 1583; year <= 2200; ++year) {
    for (int64_t month = 1; month <= 12; ++month) {
      const int64_t days = Days_In(year, month);
      ASSERT_EQ(rules::Month_Long(year, month), days) << year << "-" << month;
      for (int64_t day = 1; day <= days; ++day, ++count) {
        ASSERT_EQ(rules::Get_Week(year, month, day), (kSaturday - 1 + count) % 7 + 1)
            << year << "-" << month << "-" << day;
      }
      // The day after the month's end is the next month's 1st.
      ASSERT_EQ(rules::Get_Week(year, month, days + 1), (kSaturday - 1 + count) % 7 + 1)
          << year << "-" << month << " past its end";
    }
  }
  EXPECT_EQ(count, 225'720);  // 618 years of 365 days plus 150 leap days
}

}  // namespace
