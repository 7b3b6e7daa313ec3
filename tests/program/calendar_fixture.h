// A started program, as far as start-up goes before the event loop: the
// application object with its menu bar and handler, a set clock, one main
// screen of 1440 x 900 with no window manager framing the windows, and dialogs
// that answer at once.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "date.h"
#include "screen.h"
#include "window1.h"

class CalendarTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Sets the clock that every new Date reads.
  void SetNow(Int64 year, Int64 month, Int64 day, Int64 hour = 12, Int64 minute = 0, Int64 second = 0);
  // Opens the calendar window through its accessor, as start-up does.
  rt::Ref<class Window1> Open();

 public:
  // ~/.config/Hollowcrag and the preferences file in it.
  static std::filesystem::path PrefsFolder();
  static std::filesystem::path PrefsFile();
  // Writes the preferences file (creating its folder) with these lines.
  static void WritePrefs(const std::vector<std::string>& lines);
  static std::vector<std::string> ReadPrefs();

 protected:
  // Every message box shown, and the colour the picker answers with (nullopt: cancel).
  std::vector<std::string> messages;
  std::optional<rt::Color> picked_color;

  rt::LocalTime now{2026, 12, 12, 12, 0, 0};

  // The pictures shipped in the source tree, so that the buttons' faces are
  // real pictures (the test program has no pictures folder beside it).
  static void UseShippedPictures();
  // Two screens side by side, the main one 1440 x 900 and one to its left.
  static void UseTwoScreens();

  // The calendar window built as designed (Layout, CreateControls) but not
  // opened: not registered as live, no Open event, no day cells.
  static std::shared_ptr<class Window1> BuildUnopened();
  // The folder of the PNG files that ship with the program (in the source tree).
  static std::filesystem::path ShippedPictures();
};

// The main screen 1280 x 1024 at x 1024 (its centre at 1664, 512), and a
// smaller screen, 1024 x 768, at the origin left of it.
inline const std::vector<rt::ScreenRect> kMainRightOfASmaller{{1024, 0, 1280, 1024}, {0, 0, 1024, 768}};
// The main screen 1440 x 900 at the origin, and a taller one, 1280 x 1024, to
// its right (its right edge at 2720, its centre at 2080, 512).
inline const std::vector<rt::ScreenRect> kMainAndRight{{0, 0, 1440, 900}, {1440, 0, 1280, 1024}};

// The nine lines of a preferences file, defaults as a first save would write
// them for a window at 40, 50.
struct PrefsLines {
  std::string top = "40", left = "50", red = "0", green = "0", blue = "0", small = "False", trans = "100",
              dock = "False", style = "0";
  std::vector<std::string> Lines() const { return {top, left, red, green, blue, small, trans, dock, style}; }
};

// What a day cell shows.
struct CellLook {
  std::string text;
  rt::Color color;
  bool underline, bold;
  std::string tag;
  bool operator==(const CellLook&) const = default;
};
std::ostream& operator<<(std::ostream& os, const CellLook& c);
// Cells 1..42 of the grid (index 0 unused).
std::vector<CellLook> GridOf(class Window1& w);
// The cells whose label is underlined.
std::vector<Int64> UnderlinedCells(class Window1& w);

// The day cell that shows day `day` of the shown month whose 1st is in cell `first`.
inline Int64 CellOf(Int64 first, Int64 day) { return first + day - 1; }
