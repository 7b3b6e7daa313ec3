// Every month of the years 1 to 9999, and of the farthest years the calendar window can show,
// through the holiday rules, against invariants of the day grid and of the holiday law.
#include "month_cells.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

using rules_test::Apply;
using rules_test::Month_Cells;
using std::int64_t;

constexpr int64_t kSunday = 1;
constexpr int64_t kCells = 42;  // 6 rows of 7 days

// The farthest years the window shows. The clock gives localtime's year, an int counted from
// 1900. The year buttons step from the year label read back as a double, which holds every
// integer up to 2^53: from there a step forward reads 2^53 + 1 back as 2^53 and shows 2^53 + 1
// again, so the buttons stop at ±(2^53 + 1). Every year in between is reached one step at a time.
constexpr int64_t kClockLast = INT_MAX + int64_t{1900};
constexpr int64_t kClockFirst = INT_MIN + int64_t{1900};
constexpr int64_t kButtonsLast = (int64_t{1} << 53) + 1;

// Years 1...9999, then a few years at and inside each far end, and a year of each size between.
const std::vector<int64_t>& Swept_Years() {
  static const std::vector<int64_t> years = [] {
    std::vector<int64_t> out;
    for (int64_t year = 1; year <= 9999; ++year) out.push_back(year);
    for (const int64_t end : {kClockLast, kClockFirst, kButtonsLast, -kButtonsLast}) {
      const int64_t inward = end > 0 ? -1 : 1;
      for (int64_t i = 0; i < 8; ++i) out.push_back(end + i * inward);
    }
    for (int64_t year = 10000; year < kButtonsLast / 10; year *= 10) {
      for (const int64_t y : {year, year + 1, year + 2, year + 3}) {
        out.push_back(y);
        out.push_back(-y);
      }
    }
    return out;
  }();
  return years;
}

const std::set<std::string>& Known_Names() {
  static const std::set<std::string> names{
      "元旦",         "成人の日",     "建国記念日", "天皇誕生日", "春分の日",     "みどりの日",
      "昭和の日",     "憲法記念日",   "国民の休日", "こどもの日", "天皇即位の日", "海の日",
      "スポーツの日", "山の日",       "敬老の日",   "秋分の日",   "体育の日",     "即位礼正殿の儀",
      "文化の日",     "勤労感謝の日", "振替休日",   "結婚の儀",   "大喪の礼",
  };
  return names;
}

TEST(HolidaySweep, NothingBefore1948NorOutsideTheTwelveMonths) {
  for (const int64_t year : Swept_Years()) {
    if (year >= 1948) continue;
    for (int64_t month = 1; month <= 12; ++month) {
      ASSERT_TRUE(rules::Cong_Day(year, month, rules::Get_Week(year, month, 1)).empty())
          << year << "-" << month;
    }
  }
  for (const int64_t month : {-1, 0, 13, 99}) {
    EXPECT_TRUE(rules::Cong_Day(2024, month, 1).empty()) << "month " << month;
  }
}

TEST(HolidaySweep, MarksStayInsideTheMonthAndTheGrid) {
  for (const int64_t year : Swept_Years()) {
    if (year < 1948) continue;
    for (int64_t month = 1; month <= 12; ++month) {
      const int64_t first = rules::Get_Week(year, month, 1);
      ASSERT_GE(first, 1) << year << "-" << month;
      ASSERT_LE(first, 7) << year << "-" << month;
      const auto marks = rules::Cong_Day(year, month, first);
      std::set<int64_t> marked;
      for (const rules::Mark& mark : marks) {
        const auto where = [&] { return testing::Message() << year << "-" << month << "-" << mark.day; };
        ASSERT_GE(mark.day, 1) << where();
        ASSERT_LE(mark.day, rules::Month_Long(year, month)) << where();
        ASSERT_GE(first + mark.day - 1, 1) << where();
        ASSERT_LE(first + mark.day - 1, kCells) << where();
        ASSERT_TRUE(Known_Names().count(mark.name)) << where() << " " << mark.name;
        // A substitute holiday falls on a day that is no holiday yet: it never takes a
        // holiday's name away.
        if (mark.name == "振替休日") {
          ASSERT_FALSE(marked.count(mark.day)) << where() << " substitute on a holiday";
        }
        // A retag only renames a day marked before it in the same month.
        if (mark.red) marked.insert(mark.day);
        ASSERT_TRUE(marked.count(mark.day)) << where() << " retagged unmarked";
      }
      if (month == 6 && year != 1993) {
        EXPECT_TRUE(marks.empty()) << year << "-06";  // no national holiday in June
      }
    }
  }
}

// The law names one equinox day each March (from 1949) and September: however far the
// formula drifts, the day is there, once.
TEST(HolidaySweep, EveryYearHasItsTwoEquinoxDays) {
  for (const int64_t year : Swept_Years()) {
    for (const auto& [month, name, from] : {std::tuple{3, "春分の日", 1949}, std::tuple{9, "秋分の日", 1948}}) {
      if (year < from) continue;
      int named = 0;
      for (const auto& [day, cell] : Apply(year, month)) named += cell.name == name;
      ASSERT_EQ(named, 1) << year << "-" << month;
    }
  }
}

// What a day of the month is after the marks, for the law's checks.
enum class Day_Kind { plain, holiday, substitute };

std::array<Day_Kind, 33> Kinds(int64_t year, int64_t month) {
  std::array<Day_Kind, 33> kinds{};  // index: day 1...31, with room past the end
  for (const auto& [day, cell] : Apply(year, month)) {
    if (day < 1 || day > 31) continue;  // out of the month: the grid sweep above reports it
    if (cell.red) kinds[static_cast<std::size_t>(day)] = cell.name == "振替休日" ? Day_Kind::substitute : Day_Kind::holiday;
  }
  return kinds;
}

// From 1974 (substitutes began April 1973) a holiday on a Sunday always leaves a weekday red
// after it: the Monday, from 2007 the first day after it that is no holiday itself. From 1986
// a weekday between two holidays is a holiday too. Holds for the years to come as well.
TEST(HolidaySweep, SubstituteAndCitizensHolidaysFollowTheLaw) {
  for (const int64_t year : Swept_Years()) {
    if (year < 1974) continue;
    for (int64_t month = 1; month <= 12; ++month) {
      const std::array<Day_Kind, 33> kind = Kinds(year, month);
      const auto at = [&](int64_t d) { return kind[static_cast<std::size_t>(d)]; };
      const int64_t days = rules::Month_Long(year, month);
      int64_t weekday = rules::Get_Week(year, month, 1);
      for (int64_t d = 1; d < days; ++d, weekday = weekday % 7 + 1) {
        const auto where = [&] { return testing::Message() << year << "-" << month << "-" << d; };
        const bool sunday = weekday == kSunday;
        if (sunday && at(d) == Day_Kind::holiday) {
          int64_t next = d + 1;
          while (year >= 2007 && at(next) == Day_Kind::holiday) ++next;
          EXPECT_NE(at(next), Day_Kind::plain) << where() << " Sunday holiday";
          if (year >= 2007) {
            EXPECT_EQ(at(next), Day_Kind::substitute) << where() << " Sunday holiday";
          }
        }
        if (year >= 1986 && d > 1 && !sunday && at(d - 1) == Day_Kind::holiday && at(d + 1) == Day_Kind::holiday) {
          EXPECT_NE(at(d), Day_Kind::plain) << where() << " between holidays";
        }
      }
    }
  }
}

}  // namespace
