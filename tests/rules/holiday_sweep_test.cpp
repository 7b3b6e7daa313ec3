// Every month from 1583 to 2200 through the holiday rules, against invariants of the day grid
// and of the holiday law.
#include "month_cells.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using rules_test::Apply;
using rules_test::Month_Cells;
using std::int64_t;

constexpr int64_t kSunday = 1;
constexpr int64_t kCells = 42;  // 6 rows of 7 days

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
  for (int64_t year = 1583; year <= 1947; ++year) {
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
  for (int64_t year = 1948; year <= 2200; ++year) {
    for (int64_t month = 1; month <= 12; ++month) {
      const int64_t first = rules::Get_Week(year, month, 1);
      const auto marks = rules::Cong_Day(year, month, first);
      std::set<int64_t> marked;
      for (const rules::Mark& mark : marks) {
        const auto where = testing::Message() << year << "-" << month << "-" << mark.day;
        ASSERT_GE(mark.day, 1) << where;
        ASSERT_LE(mark.day, rules::Month_Long(year, month)) << where;
        ASSERT_GE(first + mark.day - 1, 1) << where;
        ASSERT_LE(first + mark.day - 1, kCells) << where;
        ASSERT_TRUE(Known_Names().count(mark.name)) << where << " " << mark.name;
        // A retag only renames a day marked before it in the same month.
        if (mark.red) marked.insert(mark.day);
        ASSERT_TRUE(marked.count(mark.day)) << where << " retagged unmarked";
      }
      if (month == 6 && year != 1993) {
        EXPECT_TRUE(marks.empty()) << year << "-06";  // no national holiday in June
      }
    }
  }
}

// From 1974 (substitutes began April 1973) a holiday on a Sunday always leaves the Monday red;
// from 1986 a weekday between two holidays is a holiday too. Holds for the years to come as well.
TEST(HolidaySweep, SubstituteAndCitizensHolidaysFollowTheLaw) {
  for (int64_t year = 1974; year <= 2200; ++year) {
    for (int64_t month = 1; month <= 12; ++month) {
      const Month_Cells cells = Apply(year, month);
      const auto red = [&](int64_t d) {
        const auto it = cells.find(d);
        return it != cells.end() && it->second.red;
      };
      const auto holiday = [&](int64_t d) { return red(d) && cells.at(d).name != "振替休日"; };
      for (int64_t d = 1; d < rules::Month_Long(year, month); ++d) {
        const bool sunday = rules::Get_Week(year, month, d) == kSunday;
        if (sunday && red(d)) {
          EXPECT_TRUE(red(d + 1)) << year << "-" << month << "-" << d << " Sunday holiday";
        }
        if (year >= 1986 && d > 1 && !sunday && holiday(d - 1) && holiday(d + 1)) {
          EXPECT_TRUE(red(d)) << year << "-" << month << "-" << d << " between holidays";
        }
      }
    }
  }
}

}  // namespace
