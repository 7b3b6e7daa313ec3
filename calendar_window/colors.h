// The colours of the month view, by role.
#pragma once

#include "basics.h"

namespace colors {
constexpr rt::Color kBlack = rt::RGB(0, 0, 0);
constexpr rt::Color kWhite = rt::RGB(255, 255, 255);
constexpr rt::Color kRed = rt::RGB(255, 0, 0);        // Sundays and holidays
constexpr rt::Color kBlue = rt::RGB(0, 0, 255);       // Saturdays
constexpr rt::Color kMonthGreen = rt::RGB(0, 128, 0);  // the shown month's number
}  // namespace colors
