// Today written as the window's title shows it: month.day.weekday, e.g. 4.29.水
#pragma once

#include <string>

#include "basics.h"
#include "date.h"

// The kanji of Date.DayOfWeek 1..7 (Sunday first); empty for anything else.
std::string WeekdayKanji(rt::Int64 dayOfWeek);
std::string TitleOf(const rt::Date& today);
