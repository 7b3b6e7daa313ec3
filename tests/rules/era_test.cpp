// Era text of a year.
#include "rules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

using std::int64_t;

struct Era_Case {
  int64_t year;
  int64_t month;  // matters only in 2019
  const char* text;
};

// Era starts: 明治 1868, 大正 1912, 昭和 1926, 平成 1989 (each shown from January 1),
// 令和 May 1, 2019.
TEST(Nen, EraBoundaries) {
  const Era_Case cases[] = {
      {1867, 6, "年"},  // before 明治: no era word
      {-5, 1, "年"},          {std::numeric_limits<int64_t>::min(), 1, "年"},
      {1868, 1, "明治元年"},  {1911, 12, "明治44年"},
      {1912, 1, "大正元年"},  // the first year is 元, not 1
      {1925, 12, "大正14年"}, {1926, 1, "昭和元年"},
      {1988, 12, "昭和63年"}, {1989, 1, "平成元年"},
      {1989, 0, "平成元年"},  // only 2019 looks at the month
      {2018, 12, "平成30年"}, {2019, 4, "平成31年"},
      {2019, 5, "令和元年"},  {2019, 12, "令和元年"},
      {2019, 0, "平成31年"},  // an unreadable month label counts as 0
      {2020, 1, "令和2年"},   {2024, 7, "令和6年"},
      {3000, 1, "令和982年"},  // the last era keeps counting
  };
  for (const auto& c : cases) {
    EXPECT_EQ(rules::Nen(c.year, c.month), std::string(c.text)) << c.year << " month " << c.month;
  }
}

// Every year from 1868 on has an era word and a number one more than the year before's,
// except where an era begins at 元.
TEST(Nen, EraYearsCountOnByOne) {
  std::string previous = rules::Nen(1868, 1);
  for (int64_t year = 1869; year <= 2100; ++year) {
    const std::string text = rules::Nen(year, 12);
    if (text.find("元年") == std::string::npos) {
      const auto digits = [](const std::string& s) {
        return std::stoll(s.substr(6, s.size() - 6 - 3));  // era word 6 bytes, 年 3 bytes
      };
      const int64_t before = previous.find("元年") != std::string::npos ? 1 : digits(previous);
      EXPECT_EQ(digits(text), before + 1) << year;
    }
    previous = text;
  }
}

}  // namespace
