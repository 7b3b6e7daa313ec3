// The settings that the calendar window and the settings window share.
// All start at zero or False and live for the whole run.
#pragma once

#include "basics.h"

namespace Module1 {
// Opacity of the calendar window in percent (50..100 from the sliders);
// 0 until the window opens, which reads it as 100.
inline rt::Int64 Trans = 0;
// Background of the calendar window and of the Dock picture.
inline rt::Color My_Col = 0;
// Set by the first action of either Dock check box; until then those actions
// do not redraw the Dock icon.
inline bool Flag_Start = false;
// What the Dock icon shows: 0 "一か月", 1 "月日(曜日)", 2 "日", 3 "曜日".
inline rt::Int64 MyDock = 0;
// Set by the first action of either window's style radio buttons.
inline bool Flag_Radio = false;

// The values a run starts with, for tests that run many starts in one process.
inline void ResetForTests() {
  Trans = 0;
  My_Col = 0;
  Flag_Start = false;
  MyDock = 0;
  Flag_Radio = false;
}
}  // namespace Module1
