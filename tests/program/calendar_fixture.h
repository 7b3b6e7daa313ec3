// A started program, as far as start-up goes before the event loop: the
// application object with its menu bar and handler, a set clock, one main
// screen of 1440 x 900, and dialogs that answer at once.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "calendar_window/window1.h"
#include "runtime/date.h"

class CalendarTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Sets the clock that every new Date reads.
  void SetNow(Int64 year, Int64 month, Int64 day, Int64 hour = 12, Int64 minute = 0, Int64 second = 0);
  // Opens the calendar window through its accessor, as start-up does.
  rt::Ref<class Window1> Open();

  // ~/.config/Hollowcrag and the preferences file in it.
  static std::filesystem::path PrefsFolder();
  static std::filesystem::path PrefsFile();
  // Writes the preferences file (creating its folder) with these lines.
  static void WritePrefs(const std::vector<std::string>& lines);
  static std::vector<std::string> ReadPrefs();

  // Every message box shown, and the colour the picker answers with (nullopt: cancel).
  std::vector<std::string> messages;
  std::optional<rt::Color> picked_color;

  rt::LocalTime now{2026, 12, 12, 12, 0, 0};
};

// The day cell that shows day `day` of the shown month whose 1st is in cell `first`.
inline Int64 CellOf(Int64 first, Int64 day) { return first + day - 1; }
