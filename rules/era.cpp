// Era text of a year.
#include "rules.h"

#include <array>

namespace rules {

namespace {

struct Era {
  std::int64_t first_year;  // shown from January 1 of this year
  const char* word;         // UTF-8
};

// Newest first. 令和 is not here: it is the only era that begins mid-year (May 2019).
constexpr std::array<Era, 4> kEras{{
    {1989, "平成"},
    {1926, "昭和"},
    {1912, "大正"},
    {1868, "明治"},
}};

std::string Era_Text(const char* word, std::int64_t era_year) {
  return word + (era_year == 1 ? std::string("元") : std::to_string(era_year)) + "年";
}

}  // namespace

std::string Nen(std::int64_t year, std::int64_t month) {
  if (year > 2019 || (year == 2019 && month > 4)) return Era_Text("令和", year - 2018);
  for (const Era& era : kEras) {
    if (year >= era.first_year) return Era_Text(era.word, year - era.first_year + 1);
  }
  return "年";  // before 明治: no era word
}

}  // namespace rules
