/*
 * Implements the number and text conversions: Val copies the leading run of number characters and
 * parses only that with strtod, and Truncate clamps a double before casting it.
 */
#include "basics.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace rt {

std::string Str(Int64 n) { return std::to_string(n); }

double Val(std::string_view text) {
  // strtod wants a terminated string; copy only the part a number can use.
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  std::string s;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (std::isdigit(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.' ||
        c == 'e' || c == 'E')
      s += c;
    else
      break;
  }
  // Text like "abc" or plain blanks leaves s empty, so it gives 0 without calling strtod.
  if (s.empty()) return 0;
  char* end = nullptr;
  double d = std::strtod(s.c_str(), &end);
  if (end == s.c_str() || std::isnan(d)) return 0;
  return d;
}

Int64 Truncate(double d) {
  if (std::isnan(d)) return 0;
  constexpr double kMax = 9223372036854775807.0;
  // The literal rounds to 2^63 as a double, so any d at or above it would overflow the cast.
  if (d >= kMax) return std::numeric_limits<Int64>::max();
  if (d <= -kMax) return std::numeric_limits<Int64>::min();
  return static_cast<Int64>(d);
}

}  // namespace rt
