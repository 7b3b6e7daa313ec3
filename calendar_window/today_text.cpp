/*
 * Builds the weekday kanji and the window title from a date; a weekday outside 1..7 gives empty
 * kanji.
 */
#include "today_text.h"

std::string WeekdayKanji(rt::Int64 dayOfWeek) {
  static const char* const kKanji[] = {"日", "月", "火", "水", "木", "金", "土"};
  return dayOfWeek >= 1 && dayOfWeek <= 7 ? kKanji[dayOfWeek - 1] : "";
}

std::string TitleOf(const rt::Date& today) {
  return rt::Str(today.Month()) + "." + rt::Str(today.Day()) + "." + WeekdayKanji(today.DayOfWeek());
}
