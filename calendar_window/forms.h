// The calendar window's three forms, in pixels of its content area. The size
// alone decides what is in view: the month, the month with the settings strip
// beside it, or only today's number.
#pragma once

#include "basics.h"

struct FormSize {
  rt::Int64 width, height;
};

inline constexpr FormSize kCalendarForm{102, 114};
inline constexpr FormSize kStripForm{392, kCalendarForm.height};  // the calendar form widened
inline constexpr FormSize kSmallForm{19, 14};
