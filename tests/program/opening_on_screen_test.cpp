// Where the opening puts a window stored off the screens it now has: a smaller
// screen, a screen taken away. The form shown must lie wholly on a screen,
// moved as little as that takes; a window already on a screen stays; and what
// the next save writes opens in the same place again.
#include "calendar_fixture.h"

#include "screen.h"
#include "testing.h"

namespace {

using Screens = std::vector<rt::ScreenRect>;

const Screens kLaptop{{0, 0, 1440, 900}};
const Screens kLargeMonitor{{0, 0, 2560, 1440}};
// The laptop with a second screen to its left.
const Screens kLaptopAndLeft{{0, 0, 1440, 900}, {-1440, 0, 1440, 900}};
// The laptop with a taller monitor to its right.
const Screens kLaptopAndRight{{0, 0, 1440, 900}, {1440, 0, 1280, 1024}};
// The same, with the monitor as the main screen.
const Screens kRightAsMain{{1440, 0, 1280, 1024}, {0, 0, 1440, 900}};
// The laptop at a lower resolution.
const Screens kLaptopLowered{{0, 0, 1280, 800}};

bool WhollyOn(const class Window1& w, const rt::ScreenRect& s) {
  return w.Left() >= s.left && w.Top() >= s.top && w.Left() + w.Width() <= s.left + s.width &&
         w.Top() + w.Height() <= s.top + s.height;
}

struct Place {
  Int64 top, left, width, height;
  bool operator==(const Place&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Place& p) {
  return os << p.width << "x" << p.height << " at left " << p.left << ", top " << p.top;
}
Place PlaceOf(const class Window1& w) { return {w.Top(), w.Left(), w.Width(), w.Height()}; }

class OnScreenTest : public CalendarTest {
 protected:
  // Opens the window on these screens from a file that stores this corner of
  // the calendar form, and the small form or not.
  rt::Ref<class Window1> OpenStored(const Screens& screens, Int64 top, Int64 left, bool small) {
    rt::SetScreens(screens);
    const PrefsLines stored{
        .top = std::to_string(top), .left = std::to_string(left), .small = small ? "True" : "False"};
    WritePrefs(stored.Lines());
    return Open();
  }
  // Saves as the quit does, then opens the window again from what was saved.
  rt::Ref<class Window1> SaveAndReopen(class Window1& w) {
    w.Close();
    EXPECT_TRUE(messages.empty());
    return Open();
  }
};

struct OnScreenCase {
  const char* name;
  const Screens* screens;
  Int64 top, left;  // stored: the calendar form's corner
  bool small;
  Place want;
};
void PrintTo(const OnScreenCase& c, std::ostream* os) { *os << c.name; }

class OpeningOnScreenTest : public OnScreenTest, public testing::WithParamInterface<OnScreenCase> {};

TEST_P(OpeningOnScreenTest, ShownFormLiesWhollyOnAScreen) {
  const OnScreenCase& c = GetParam();
  auto w = OpenStored(*c.screens, c.top, c.left, c.small);
  EXPECT_EQ(PlaceOf(*w), c.want);
  bool on_a_screen = false;
  for (const rt::ScreenRect& s : *c.screens) on_a_screen = on_a_screen || WhollyOn(*w, s);
  EXPECT_TRUE(on_a_screen);

  EXPECT_EQ(PlaceOf(*SaveAndReopen(*w)), c.want) << "after a save and a new start";
}

constexpr Place Calendar(Int64 top, Int64 left) { return {top, left, 102, 114}; }
constexpr Place Small(Int64 top, Int64 left) { return {top, left, 19, 14}; }

INSTANTIATE_TEST_SUITE_P(
    Stored, OpeningOnScreenTest,
    testing::Values(
        // Wholly on a screen: never moved, also right against its edges.
        OnScreenCase{"on_the_main_screen", &kLaptop, 40, 50, false, Calendar(40, 50)},
        OnScreenCase{"in_the_bottom_right_corner", &kLaptop, 786, 1338, false, Calendar(786, 1338)},
        OnScreenCase{"small_in_the_bottom_right_corner", &kLaptop, 786, 1338, true, Small(886, 1421)},
        OnScreenCase{"on_the_second_screen", &kLaptopAndLeft, 300, -1000, false, Calendar(300, -1000)},
        // Across two screens: onto the one it overlaps most, by the overhang.
        OnScreenCase{"across_both_screens", &kLaptopAndLeft, 300, -50, false, Calendar(300, 0)},
        OnScreenCase{"across_the_seam_mostly_right", &kLaptopAndRight, 100, 1400, false, Calendar(100, 1440)},
        // Partly on one screen, the rest on none: onto that screen.
        OnScreenCase{"corner_on_the_right_screen", &kLaptopAndRight, 980, 2700, false, Calendar(910, 2618)},
        OnScreenCase{"above_the_right_screen", &kLaptopAndRight, -50, 1500, false, Calendar(0, 1500)},
        OnScreenCase{"below_the_laptop", &kLaptopAndRight, 850, 1000, false, Calendar(786, 1000)},
        OnScreenCase{"below_the_laptop_beside_the_taller", &kLaptopAndRight, 950, 1400, false,
                     Calendar(910, 1440)},
        OnScreenCase{"partly_on_the_second_screen", &kLaptopAndLeft, 300, -1480, false, Calendar(300, -1440)},
        // Right of the main screen's centre the small form keeps the calendar
        // form's right edge, which sticks out of the right screen.
        OnScreenCase{"small_over_the_right_screens_edge", &kLaptopAndRight, 100, 2620, true,
                     Small(100, 2701)},
        // Sticking out of the only screen: in by the overhang, no further.
        OnScreenCase{"over_the_right_edge", &kLaptop, 40, 1400, false, Calendar(40, 1338)},
        OnScreenCase{"over_the_bottom_edge", &kLaptop, 850, 50, false, Calendar(786, 50)},
        OnScreenCase{"over_the_corner", &kLaptop, 899, 1439, false, Calendar(786, 1338)},
        // The corner check passes the calendar form's corner; shrinking then
        // moves right and down, off the screen, and the small form comes back.
        OnScreenCase{"small_pushed_off_by_shrinking", &kLaptop, 880, 1420, true, Small(886, 1421)},
        // Saved on a second screen to the right that is gone.
        OnScreenCase{"on_a_gone_screen_one_left", &kLaptop, 300, 2000, false, Calendar(300, 0)},
        OnScreenCase{"on_a_gone_screen_two_left", &kLaptopAndLeft, 300, 2000, false, Calendar(300, 1338)},
        OnScreenCase{"small_on_a_gone_screen", &kLaptopAndLeft, 300, 2000, true, Small(300, 1421)},
        OnScreenCase{"on_a_gone_screen_above", &kLaptopAndLeft, -500, 100, false, Calendar(0, 100)},
        // Touching a screen's edge without a pixel on it is on no screen.
        OnScreenCase{"touching_the_main_screen", &kLaptopAndLeft, 300, 1440, false, Calendar(300, 1338)}),
    [](const auto& info) { return std::string(info.param.name); });

// Screens that change while the program runs (a monitor unplugged, a lid
// closed, a lower resolution): the form shown comes onto a screen, the least
// distance; one wholly on a screen stays where it is.
struct ScreenChangeCase {
  const char* name;
  const Screens *before, *after;
  Int64 top, left;  // stored: the calendar form's corner
  enum Form { kCalendar, kWidened, kSmall } form;
  Place want;
};
void PrintTo(const ScreenChangeCase& c, std::ostream* os) { *os << c.name; }

class ScreenChangeTest : public OnScreenTest, public testing::WithParamInterface<ScreenChangeCase> {};

TEST_P(ScreenChangeTest, ShownFormComesOntoTheScreensLeft) {
  const ScreenChangeCase& c = GetParam();
  auto w = OpenStored(*c.before, c.top, c.left, c.form == ScreenChangeCase::kSmall);
  if (c.form == ScreenChangeCase::kWidened) w->_My_Pref_Action();
  const Place before = PlaceOf(*w);

  rt::SetScreens(*c.after);
  w->Event_ScreensChanged();
  EXPECT_EQ(PlaceOf(*w), c.want) << "from " << before;
}

INSTANTIATE_TEST_SUITE_P(
    WhileRunning, ScreenChangeTest,
    testing::Values(
        ScreenChangeCase{"right_screen_unplugged", &kLaptopAndRight, &kLaptop, 300, 2000,
                         ScreenChangeCase::kCalendar, Calendar(300, 1338)},
        ScreenChangeCase{"small_on_the_unplugged_screen", &kLaptopAndRight, &kLaptop, 300, 2000,
                         ScreenChangeCase::kSmall, Small(300, 1421)},
        ScreenChangeCase{"left_screen_unplugged", &kLaptopAndLeft, &kLaptop, 300, -1000,
                         ScreenChangeCase::kCalendar, Calendar(300, 0)},
        ScreenChangeCase{"resolution_lowered", &kLaptop, &kLaptopLowered, 786, 1338,
                         ScreenChangeCase::kCalendar, Calendar(686, 1178)},
        ScreenChangeCase{"widened_at_a_lower_resolution", &kLaptop, &kLaptopLowered, 300, 1000,
                         ScreenChangeCase::kWidened, Place{300, 888, 392, 114}},
        // Wholly on a screen that stays: not moved.
        ScreenChangeCase{"on_the_laptop_when_the_right_goes", &kLaptopAndRight, &kLaptop, 40, 50,
                         ScreenChangeCase::kCalendar, Calendar(40, 50)},
        ScreenChangeCase{"screen_added", &kLaptop, &kLaptopAndRight, 786, 1338, ScreenChangeCase::kCalendar,
                         Calendar(786, 1338)},
        ScreenChangeCase{"main_screen_switched", &kLaptopAndRight, &kRightAsMain, 300, 2000,
                         ScreenChangeCase::kCalendar, Calendar(300, 2000)}),
    [](const auto& info) { return std::string(info.param.name); });

// Under a window manager the title bar lies above the content area: once the
// frame is known, the whole frame comes onto the screen the window is on, so
// that the window can be dragged by its title bar. The content area stays the
// place that is saved, and it opens there again without moving.
struct FrameCase {
  const char* name;
  const Screens* screens;
  Int64 top, left;  // stored: the calendar form's corner
  bool small;
  Place want;  // the content area's place once the frame is known
};
void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.name; }

class FramedWindowTest : public OnScreenTest, public testing::WithParamInterface<FrameCase> {};

// A title bar 20 high, borders of 2 at the sides and 5 at the bottom.
constexpr rt::FrameMargins kFrame{2, 20, 2, 5};

TEST_P(FramedWindowTest, TheFrameComesOntoTheScreen) {
  const FrameCase& c = GetParam();
  auto w = OpenStored(*c.screens, c.top, c.left, c.small);
  rt::SetFrame(kFrame);  // the window manager has framed the shown window
  w->Event_FrameChanged();
  EXPECT_EQ(PlaceOf(*w), c.want);

  rt::SetFrame(rt::FrameMargins{});
  w = SaveAndReopen(*w);
  EXPECT_EQ(PlaceOf(*w), c.want) << "opened from what was saved";
  rt::SetFrame(kFrame);
  w->Event_FrameChanged();
  EXPECT_EQ(PlaceOf(*w), c.want) << "framed again";
}

INSTANTIATE_TEST_SUITE_P(
    Framed, FramedWindowTest,
    testing::Values(
        FrameCase{"at_the_origin", &kLaptop, 0, 0, false, Calendar(20, 2)},
        // The corner check brings the top to 5 only: the title bar is still above.
        FrameCase{"above_and_left_of_the_screen", &kLaptop, -50, -40, false, Calendar(20, 2)},
        FrameCase{"above_and_left_with_two_screens", &kLaptopAndRight, -50, -40, false, Calendar(20, 2)},
        FrameCase{"at_the_top_of_the_right_screen", &kLaptopAndRight, 0, 2000, false, Calendar(20, 2000)},
        FrameCase{"at_the_top_of_a_main_screen_at_x_1024", &kMainRightOfASmaller, 0, 1100, false,
                  Calendar(20, 1100)},
        FrameCase{"in_the_bottom_right_corner", &kLaptop, 786, 1338, false, Calendar(781, 1336)},
        FrameCase{"small_at_the_top", &kLaptop, 0, 100, true, Small(20, 100)},
        // Wholly on the screen with its frame: never moved.
        FrameCase{"on_the_screen", &kLaptop, 40, 50, false, Calendar(40, 50)}),
    [](const auto& info) { return std::string(info.param.name); });

// The small form saved in the lower right part of a large monitor, then the
// laptop alone: it opens wholly on the laptop's screen and stays there.
TEST_F(OnScreenTest, SmallFormFromALargerScreenOpensOnTheSmallerOne) {
  rt::SetScreens(kLargeMonitor);
  WritePrefs(PrefsLines{.top = "880", .left = "1420"}.Lines());
  auto w = Open();
  w->PointerPressed(101, 113);  // the shrink place
  w->PointerReleased(101, 113);
  ASSERT_EQ(PlaceOf(*w), Small(980, 1503));  // right of and below the monitor's centre
  w = SaveAndReopen(*w);
  ASSERT_EQ(PlaceOf(*w), Small(980, 1503));

  rt::SetScreens(kLaptop);
  w = SaveAndReopen(*w);
  EXPECT_EQ(PlaceOf(*w), Small(886, 1421));
  EXPECT_TRUE(WhollyOn(*w, kLaptop[0]));
  w = SaveAndReopen(*w);
  EXPECT_EQ(PlaceOf(*w), Small(886, 1421));
  // A press brings the calendar form, wholly on the screen too.
  w->PointerPressed(5, 5);
  w->PointerReleased(5, 5);
  EXPECT_EQ(PlaceOf(*w), Calendar(786, 1338));
}

}  // namespace
