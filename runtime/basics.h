// Numbers, colours and the number/text conversions that the program uses.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace rt {

using Int64 = std::int64_t;

// 0xAARRGGBB; alpha 0 is opaque, so plain RGB values are opaque colours.
using Color = std::uint32_t;

constexpr Color RGB(Int64 r, Int64 g, Int64 b) {
  return static_cast<Color>(((r & 0xFF) << 16) | ((g & 0xFF) << 8) | (b & 0xFF));
}
constexpr int RedOf(Color c) { return (c >> 16) & 0xFF; }
constexpr int GreenOf(Color c) { return (c >> 8) & 0xFF; }
constexpr int BlueOf(Color c) { return c & 0xFF; }
constexpr int AlphaOf(Color c) { return (c >> 24) & 0xFF; }

// Plain decimal digits, with a minus sign when negative.
std::string Str(Int64 n);

// The leading number of a text as a double; 0 when the text does not begin
// with one. Leading blanks are skipped.
double Val(std::string_view text);

// A double to an integer by truncation toward zero, saturating at the ends of
// the 64-bit range instead of overflowing.
Int64 Truncate(double d);

}  // namespace rt
