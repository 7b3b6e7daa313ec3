// National holidays of a month, as marks on the day grid.
//
// The rules follow the national holiday law and its amendments year by year: the 1948 law
// (in force from July 20, 1948), 建国記念日, 敬老の日 and 体育の日 (1966), substitute holidays
// (from April 12, 1973), the citizens' holiday between two holidays (1986), the Heisei and
// Reiwa changes, the Happy Monday moves (2000, 2003), the 2007 reform and the Olympic moves
// of 2020 and 2021.
#include "rules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace rules {

namespace {

constexpr std::int64_t kSunday = 1;
constexpr std::int64_t kMonday = 2;
constexpr std::int64_t kTuesday = 3;

constexpr const char* kSubstitute = "振替休日";
constexpr const char* kCitizens = "国民の休日";
constexpr const char* kBirthday = "天皇誕生日";
constexpr const char* kGreenery = "みどりの日";
constexpr const char* kSports = "スポーツの日";
constexpr const char* kSea = "海の日";
constexpr const char* kMountain = "山の日";

// The marks of one month, built step by step.
class Month_Rules {
 public:
  Month_Rules(std::int64_t year, std::int64_t weekday_of_first) : year_(year), first_(weekday_of_first) {
    marks_.reserve(8);
  }

  std::int64_t year() const { return year_; }

  // Weekday 1...7 of day d, counted from the 1st.
  std::int64_t weekday(std::int64_t d) const { return ((first_ + d - 2) % 7 + 7) % 7 + 1; }
  std::int64_t second_monday() const { return Second_Monday(first_); }
  std::int64_t third_monday() const { return Second_Monday(first_) + 7; }

  void mark(std::int64_t d, const char* name) { marks_.push_back({d, true, name}); }
  void retag(std::int64_t d, const char* name) { marks_.push_back({d, false, name}); }

  bool red(std::int64_t d) const {
    return std::any_of(marks_.begin(), marks_.end(), [d](const Mark& m) { return m.red && m.day == d; });
  }

  // A holiday on a Sunday moves to the Monday, from the year the substitute rule applied;
  // from 2007 to the first day after it that is no holiday already (an autumnal equinox on
  // the Sunday before 敬老の日 does so, first in 2420).
  void sunday_check(std::int64_t d, std::int64_t from = 1973) {
    if (weekday(d) != kSunday || year_ < from) return;
    std::int64_t next = d + 1;
    while (year_ >= 2007 && red(next)) ++next;
    mark(next, kSubstitute);
  }

  std::vector<Mark> take() && { return std::move(marks_); }

 private:
  std::int64_t year_;
  std::int64_t first_;  // weekday 1...7 of the 1st
  std::vector<Mark> marks_;
};

// Day of the month of the equinox, from a base day in millionths that holds for a span of
// years: the day drifts 0.242194 a year and falls back one at each leap day since 1980. The
// leap-day count is floored so that years before 1980 count it the same way; truncated, it
// would put both equinoxes a day early in 24 of the years 1949...1979 (1979: March 20,
// September 23). Gives March 19...21 and September 22...24 for 1948...2200.
struct Equinox {
  std::int64_t base_to_2099;    // 1948...2099
  std::int64_t base_from_2100;  // 2100 is no leap year: one day more from then on
};
constexpr Equinox kVernal{20843100, 21851000};
constexpr Equinox kAutumnal{23248800, 24248800};

// The formula knows no century rule beyond 2100, so far ahead its day keeps falling: below
// the 1st from the 4650s (March) and 4960s (September), and never back after 5051. The day is
// held to the month, so the holiday stays on the 1st rather than leaving the month or
// flickering in and out of it. Years after 10000 all give the 1st; capping them also keeps
// t * 242194 far from overflow for any year.
std::int64_t Equinox_Day(std::int64_t year, const Equinox& equinox, std::int64_t month_length) {
  const std::int64_t t = std::min<std::int64_t>(year, 10000) - 1980;  // -32...8020 from 1948
  const std::int64_t base = year >= 2100 ? equinox.base_from_2100 : equinox.base_to_2099;
  const std::int64_t a = t * 242194 + base;  // millionths of a day
  const double leap_days = std::floor(static_cast<double>(t) / 4.0);
  const auto day = static_cast<std::int64_t>(static_cast<double>(a) / 1000000.0 - leap_days);
  return std::clamp<std::int64_t>(day, 1, month_length);
}

// The Olympic years moved the sea, sports and mountain days (sports day out of October).
struct Games_Year {
  std::int64_t year;
  std::int64_t sea_day, sports_day;  // July
  std::int64_t mountain_day;         // August
};
constexpr std::array<Games_Year, 2> kGames{{{2020, 23, 24, 10}, {2021, 22, 23, 8}}};

const Games_Year* Games(std::int64_t year) {
  for (const Games_Year& games : kGames) {
    if (games.year == year) return &games;
  }
  return nullptr;
}

// Holidays held once, by their own laws, and the 2019 accession days.
struct One_Off {
  std::int64_t year, month, day;
  const char* name;
};
constexpr std::array<One_Off, 8> kOneOffs{{
    {1959, 4, 10, "結婚の儀"},
    {1989, 2, 24, "大喪の礼"},
    {1990, 11, 12, "即位礼正殿の儀"},
    {1993, 6, 9, "結婚の儀"},
    {2019, 4, 30, kSubstitute},
    {2019, 5, 1, "天皇即位の日"},
    {2019, 5, 2, kSubstitute},
    {2019, 10, 22, "即位礼正殿の儀"},
}};

void January(Month_Rules& r) {
  if (r.year() < 1949) return;
  r.mark(1, "元旦");
  r.sunday_check(1);
  if (r.year() <= 1999) {
    r.mark(15, "成人の日");
    r.sunday_check(15);
  } else {
    r.mark(r.second_monday(), "成人の日");
  }
}

void February(Month_Rules& r) {
  // Substitutes only from 1974: February 11, 1973 came before the substitute rule.
  if (r.year() >= 1967) {
    r.mark(11, "建国記念日");
    r.sunday_check(11, 1974);
  }
  if (r.year() >= 2020) {
    r.mark(23, kBirthday);
    r.sunday_check(23, 1974);
  }
}

void March(Month_Rules& r) {
  if (r.year() < 1949) return;
  const std::int64_t d = Equinox_Day(r.year(), kVernal, 31);
  r.mark(d, "春分の日");
  r.sunday_check(d);
}

void April(Month_Rules& r) {
  if (r.year() < 1949) return;
  r.mark(29, kGreenery);
  if (r.year() <= 1988) r.retag(29, kBirthday);
  if (r.year() >= 2007) r.retag(29, "昭和の日");
  r.sunday_check(29);
}

void May(Month_Rules& r) {
  const std::int64_t y = r.year();
  if (y < 1949) return;
  r.mark(3, "憲法記念日");
  if (y >= 1973 && y <= 2006 && r.weekday(3) == kSunday) {
    r.mark(4, kSubstitute);  // until 2006 a substitute could only be the next day
  } else if (y >= 2007 || (y >= 1986 && r.weekday(4) != kSunday)) {
    r.mark(4, kCitizens);  // between two holidays; a Sunday stays a plain Sunday
    if (y >= 2007) r.retag(4, kGreenery);
  }
  r.mark(5, "こどもの日");
  const std::int64_t w5 = r.weekday(5);
  if (w5 == kSunday && y >= 1973) r.mark(6, kSubstitute);
  // From 2007 a Sunday May 3 or 4 moves past the run of holidays, to the 6th.
  if ((w5 == kMonday || w5 == kTuesday) && y >= 2007) r.mark(6, kSubstitute);
}

void July(Month_Rules& r) {
  if (r.year() < 1996) return;
  if (const Games_Year* games = Games(r.year())) {
    r.mark(games->sea_day, kSea);
    r.mark(games->sports_day, kSports);
  } else if (r.year() <= 2002) {
    r.mark(20, kSea);
    r.sunday_check(20);
  } else {
    r.mark(r.third_monday(), kSea);
  }
}

void August(Month_Rules& r) {
  if (r.year() < 2016) return;
  const Games_Year* games = Games(r.year());
  const std::int64_t d = games ? games->mountain_day : 11;
  r.mark(d, kMountain);
  r.sunday_check(d);
}

void September(Month_Rules& r) {
  const std::int64_t y = r.year();
  if (y >= 1966 && y <= 2002) {
    r.mark(15, "敬老の日");
    r.sunday_check(15);
  } else if (y >= 2003) {
    r.mark(r.third_monday(), "敬老の日");
  }
  const std::int64_t d = Equinox_Day(y, kAutumnal, 30);
  r.mark(d, "秋分の日");
  r.sunday_check(d);
  // An equinox two days after 敬老の日 (the third Monday, so a Wednesday) leaves a Tuesday
  // between two holidays.
  if (y >= 2003 && d - 2 == r.third_monday()) r.mark(d - 1, kCitizens);
}

void October(Month_Rules& r) {
  const std::int64_t y = r.year();
  if (y < 1966) return;
  if (y <= 1999) {
    r.mark(10, "体育の日");
    r.sunday_check(10);
  } else if (y <= 2019) {
    r.mark(r.second_monday(), "体育の日");
  } else if (!Games(y)) {
    r.mark(r.second_monday(), kSports);
  }
}

void November(Month_Rules& r) {
  r.mark(3, "文化の日");
  r.sunday_check(3);
  r.mark(23, "勤労感謝の日");
  r.sunday_check(23);
}

void December(Month_Rules& r) {
  if (r.year() < 1989 || r.year() > 2018) return;
  r.mark(23, kBirthday);
  r.sunday_check(23);
}

// Index: month - 1. June has no national holiday.
using Month_Step = void (*)(Month_Rules&);
constexpr std::array<Month_Step, 12> kMonthSteps{
    January, February, March, April, May, nullptr, July, August, September, October, November, December,
};

}  // namespace

std::vector<Mark> Cong_Day(std::int64_t year, std::int64_t month, std::int64_t weekday_of_first) {
  if (year < 1948 || month < 1 || month > 12) return {};  // the holiday law dates from 1948
  Month_Rules r(year, weekday_of_first);
  if (const Month_Step step = kMonthSteps[static_cast<std::size_t>(month - 1)]) step(r);
  for (const One_Off& day : kOneOffs) {
    if (day.year == year && day.month == month) r.mark(day.day, day.name);
  }
  return std::move(r).take();
}

}  // namespace rules
