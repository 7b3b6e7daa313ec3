// Holidays of chosen months: names, substitutes, citizens' holidays, one-off days.
//
// Expected dates: the official list of national holidays, Cabinet Office
// (内閣府「国民の祝日」について, syukujitsu.csv, 1955 on); for 1947 and 1948 the 1948 holiday law
// (in force from July 20, 1948). Names are this calendar's own tooltip texts.
#include "month_cells.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using rules_test::Apply;
using rules_test::Cell;
using rules_test::Month_Cells;

struct Month_Case {
  const char* label;  // YYYY-MM
  std::int64_t year, month;
  std::vector<std::pair<std::int64_t, const char*>> holidays;  // every red day of the month
};

void PrintTo(const Month_Case& c, std::ostream* out) { *out << c.label; }

class HolidayMonth : public testing::TestWithParam<Month_Case> {};

TEST_P(HolidayMonth, RedDaysAndNames) {
  const Month_Case& c = GetParam();
  Month_Cells expected;
  for (const auto& [day, name] : c.holidays) expected[day] = Cell{true, name};
  EXPECT_EQ(Apply(c.year, c.month), expected);
}

std::string Row_Name(const testing::TestParamInfo<Month_Case>& info) {
  std::string name = info.param.label;
  for (char& ch : name) {
    if (ch == '-') ch = '_';
  }
  return name;
}

const Month_Case kRules[] = {
    {"1947-11", 1947, 11, {}},  // before the holiday law
    {"1948-01", 1948, 1, {}},   // the law came into force in July
    {"1948-09", 1948, 9, {{23, "秋分の日"}}},
    {"1948-11", 1948, 11, {{3, "文化の日"}, {23, "勤労感謝の日"}}},
    {"1999-01", 1999, 1, {{1, "元旦"}, {15, "成人の日"}}},
    {"2000-01", 2000, 1, {{1, "元旦"}, {10, "成人の日"}}},  // second Monday from 2000
    {"2023-01", 2023, 1, {{1, "元旦"}, {2, "振替休日"}, {9, "成人の日"}}},
    {"1973-02", 1973, 2, {{11, "建国記念日"}}},  // a Sunday, before substitute holidays
    {"1979-02", 1979, 2, {{11, "建国記念日"}, {12, "振替休日"}}},
    {"2020-02", 2020, 2, {{11, "建国記念日"}, {23, "天皇誕生日"}, {24, "振替休日"}}},
    {"1973-04", 1973, 4, {{29, "天皇誕生日"}, {30, "振替休日"}}},  // the first substitute holiday
    {"1988-04", 1988, 4, {{29, "天皇誕生日"}}},
    {"1989-04", 1989, 4, {{29, "みどりの日"}}},
    {"2007-04", 2007, 4, {{29, "昭和の日"}, {30, "振替休日"}}},
    {"1985-05", 1985, 5, {{3, "憲法記念日"}, {5, "こどもの日"}, {6, "振替休日"}}},
    {"1988-05", 1988, 5, {{3, "憲法記念日"}, {4, "国民の休日"}, {5, "こどもの日"}}},
    {"2008-05", 2008, 5, {{3, "憲法記念日"}, {4, "みどりの日"}, {5, "こどもの日"}, {6, "振替休日"}}},
    {"2015-05", 2015, 5, {{3, "憲法記念日"}, {4, "みどりの日"}, {5, "こどもの日"}, {6, "振替休日"}}},
    {"2024-06", 2024, 6, {}},
    {"1996-07", 1996, 7, {{20, "海の日"}}},
    {"1997-07", 1997, 7, {{20, "海の日"}, {21, "振替休日"}}},
    {"2003-07", 2003, 7, {{21, "海の日"}}},  // third Monday from 2003
    {"2016-08", 2016, 8, {{11, "山の日"}}},
    {"2019-08", 2019, 8, {{11, "山の日"}, {12, "振替休日"}}},
    {"1966-09", 1966, 9, {{15, "敬老の日"}, {23, "秋分の日"}}},
    {"2009-09", 2009, 9, {{21, "敬老の日"}, {22, "国民の休日"}, {23, "秋分の日"}}},
    {"2024-09", 2024, 9, {{16, "敬老の日"}, {22, "秋分の日"}, {23, "振替休日"}}},
    {"1966-10", 1966, 10, {{10, "体育の日"}}},
    {"2022-10", 2022, 10, {{10, "スポーツの日"}}},
    {"2024-11", 2024, 11, {{3, "文化の日"}, {4, "振替休日"}, {23, "勤労感謝の日"}}},
    {"2018-12", 2018, 12, {{23, "天皇誕生日"}, {24, "振替休日"}}},
    // The accession year and the first Olympic year.
    {"2019-04", 2019, 4, {{29, "昭和の日"}, {30, "振替休日"}}},
    {"2019-05",
     2019,
     5,
     {{1, "天皇即位の日"},
      {2, "振替休日"},
      {3, "憲法記念日"},
      {4, "みどりの日"},
      {5, "こどもの日"},
      {6, "振替休日"}}},
    {"2019-10", 2019, 10, {{14, "体育の日"}, {22, "即位礼正殿の儀"}}},
    {"2019-12", 2019, 12, {}},
    {"2020-07", 2020, 7, {{23, "海の日"}, {24, "スポーツの日"}}},
    {"2020-08", 2020, 8, {{10, "山の日"}}},
    {"2020-10", 2020, 10, {}},
};
INSTANTIATE_TEST_SUITE_P(Rules, HolidayMonth, testing::ValuesIn(kRules), Row_Name);

// Months where the official list differs from a naive reading of the rules.
const Month_Case kOfficialCorrections[] = {
    // Equinoxes before 1980 count leap days since 1980 floored.
    {"1979-03", 1979, 3, {{21, "春分の日"}}},
    {"1979-09", 1979, 9, {{15, "敬老の日"}, {24, "秋分の日"}}},
    {"1974-09", 1974, 9, {{15, "敬老の日"}, {16, "振替休日"}, {23, "秋分の日"}}},
    {"1973-09", 1973, 9, {{15, "敬老の日"}, {23, "秋分の日"}, {24, "振替休日"}}},
    // One-off ceremonial holidays.
    {"1959-04", 1959, 4, {{10, "結婚の儀"}, {29, "天皇誕生日"}}},
    {"1989-02", 1989, 2, {{11, "建国記念日"}, {24, "大喪の礼"}}},
    {"1990-11", 1990, 11, {{3, "文化の日"}, {12, "即位礼正殿の儀"}, {23, "勤労感謝の日"}}},
    {"1993-06", 1993, 6, {{9, "結婚の儀"}}},
    // The Olympic holidays moved again in 2021; sports day left October.
    {"2021-07", 2021, 7, {{22, "海の日"}, {23, "スポーツの日"}}},
    {"2021-08", 2021, 8, {{8, "山の日"}, {9, "振替休日"}}},
    {"2021-10", 2021, 10, {}},
    // Until 2006 a Sunday May 3 moved to May 4.
    {"1981-05", 1981, 5, {{3, "憲法記念日"}, {4, "振替休日"}, {5, "こどもの日"}}},
    {"1987-05", 1987, 5, {{3, "憲法記念日"}, {4, "振替休日"}, {5, "こどもの日"}}},
    {"1992-05", 1992, 5, {{3, "憲法記念日"}, {4, "振替休日"}, {5, "こどもの日"}}},
    {"1998-05", 1998, 5, {{3, "憲法記念日"}, {4, "振替休日"}, {5, "こどもの日"}}},
    {"2009-05", 2009, 5, {{3, "憲法記念日"}, {4, "みどりの日"}, {5, "こどもの日"}, {6, "振替休日"}}},
    // Until 2006 a Sunday May 4 was no citizens' holiday.
    {"1986-05", 1986, 5, {{3, "憲法記念日"}, {5, "こどもの日"}}},
    {"1997-05", 1997, 5, {{3, "憲法記念日"}, {5, "こどもの日"}}},
    {"2003-05", 2003, 5, {{3, "憲法記念日"}, {5, "こどもの日"}}},
};
INSTANTIATE_TEST_SUITE_P(Official, HolidayMonth, testing::ValuesIn(kOfficialCorrections), Row_Name);

// The equinox formula's constants hold to 2099; 2100 is no leap year, and from then on the
// constants published for 2100...2150 (March 21.8510, September 24.2488, against 20.8431 and
// 23.2488) give the days. Far ahead the day falls below the 1st and is held there.
const Month_Case kEquinoxes[] = {
    {"2099-03", 2099, 3, {{20, "春分の日"}}},
    {"2099-09", 2099, 9, {{21, "敬老の日"}, {22, "国民の休日"}, {23, "秋分の日"}}},
    {"2100-03", 2100, 3, {{20, "春分の日"}}},
    {"2100-09", 2100, 9, {{20, "敬老の日"}, {23, "秋分の日"}}},
    {"2101-03", 2101, 3, {{21, "春分の日"}}},
    {"2101-09", 2101, 9, {{19, "敬老の日"}, {23, "秋分の日"}}},
    // The formula gives the 0th: the first year it leaves the month, and one where the
    // day held to the 1st is a Sunday.
    {"4652-03", 4652, 3, {{1, "春分の日"}}},
    {"4792-03", 4792, 3, {{1, "春分の日"}, {2, "振替休日"}}},
    // An equinox on the Sunday before 敬老の日: the substitute comes after both.
    {"2420-09", 2420, 9, {{20, "秋分の日"}, {21, "敬老の日"}, {22, "振替休日"}}},
};
INSTANTIATE_TEST_SUITE_P(Equinoxes, HolidayMonth, testing::ValuesIn(kEquinoxes), Row_Name);

// The window applies the marks in order: a retag names a day without colouring it, and the
// last name given to a day is the one shown.
TEST(CongDay, MarksComeInRuleOrder) {
  const auto marks = [](std::int64_t year, std::int64_t month) {
    std::vector<std::tuple<std::int64_t, bool, std::string>> out;
    for (const rules::Mark& m : rules::Cong_Day(year, month, rules::Get_Week(year, month, 1))) {
      out.emplace_back(m.day, m.red, m.name);
    }
    return out;
  };
  using Row = std::tuple<std::int64_t, bool, std::string>;
  EXPECT_EQ(marks(1988, 4), (std::vector<Row>{{29, true, "みどりの日"}, {29, false, "天皇誕生日"}}));
  EXPECT_EQ(marks(2007, 4),
            (std::vector<Row>{{29, true, "みどりの日"}, {29, false, "昭和の日"}, {30, true, "振替休日"}}));
  EXPECT_EQ(marks(2015, 5), (std::vector<Row>{{3, true, "憲法記念日"},
                                              {4, true, "国民の休日"},
                                              {4, false, "みどりの日"},
                                              {5, true, "こどもの日"},
                                              {6, true, "振替休日"}}));
}

}  // namespace
