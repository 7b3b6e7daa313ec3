/*
 * Checks the runtime's basic conversions: Str writes integers in decimal, Val reads the leading
 * number of a string (0 where there is none), Truncate drops the fraction and clamps to Int64's
 * range, and RGB packs three components with red in the high byte.
 */
#include "basics.h"

#include <gtest/gtest.h>

#include <limits>

namespace rt {
namespace {

TEST(Basics, StrWritesPlainDecimal) {
  EXPECT_EQ(Str(0), "0");
  EXPECT_EQ(Str(-300), "-300");
  // The most negative Int64 has no positive counterpart, so this case checks that Str writes it
  // whole.
  EXPECT_EQ(Str(std::numeric_limits<Int64>::min()), "-9223372036854775808");
}

TEST(Basics, ValReadsTheLeadingNumber) {
  struct Case { const char* text; double value; };
  // Leading spaces are skipped, and text after the number is ignored, so "7abc" reads 7 while
  // "abc7" and "True" read 0.
  const Case cases[] = {
      {"12.9", 12.9}, {"-3.7", -3.7}, {"", 0},        {"True", 0},  {"  25", 25},
      {"7abc", 7},    {"1e3", 1000},  {"-", 0},        {"abc7", 0},  {"100\r", 100},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.value) << c.text;
}

TEST(Basics, TruncateGoesTowardZeroAndSaturates) {
  EXPECT_EQ(Truncate(12.9), 12);
  EXPECT_EQ(Truncate(-3.7), -3);
  // 1e300 lies far outside Int64, so the result clamps to the largest value.
  EXPECT_EQ(Truncate(1e300), std::numeric_limits<Int64>::max());
  EXPECT_EQ(Truncate(-1e300), std::numeric_limits<Int64>::min());
}

TEST(Basics, RgbPacksComponents) {
  EXPECT_EQ(RGB(255, 0, 0), 0xFF0000u);
  EXPECT_EQ(RGB(0, 128, 0), 0x008000u);
  EXPECT_EQ(RedOf(RGB(1, 2, 3)), 1);
  EXPECT_EQ(BlueOf(RGB(1, 2, 3)), 3);
}

}  // namespace
}  // namespace rt
