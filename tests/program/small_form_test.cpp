// The small form and the two corner buttons: where the window goes when it
// shrinks and grows, which releases act, and how a press leaves the small form.
#include "calendar_fixture.h"

#include "colors.h"
#include "pictures.h"
#include "screen.h"
#include "testing.h"
#include "window2.h"

namespace {

bool SettingsWindowExists() { return rt::_GetImplicitWindow("Window2.Window2") != nullptr; }

// A click on the window where no routed control takes the press.
void Click(class Window1& w, Int64 x, Int64 y) {
  w.PointerPressed(x, y);
  w.PointerReleased(x, y);
}

// The shrink place of the corner region, below the shrink button.
constexpr Int64 kShrinkX = 101, kShrinkY = 113;

class SmallFormTest : public CalendarTest {
 protected:
  void SetUp() override {
    CalendarTest::SetUp();
    UseShippedPictures();
  }
};

// Where the small form goes, and that a press brings the calendar form back
// exactly where it was. It keeps the calendar form's right edge right of the
// centre of the screen the window is on, and its bottom edge below it; that
// centre is the screen's own, from its left and top.
struct Placement {
  const char* name;
  std::vector<rt::ScreenRect> screens;  // the main screen first
  Int64 left, top;
  Int64 small_left, small_top;
};
void PrintTo(const Placement& p, std::ostream* os) { *os << p.name; }

class SmallFormPlacement : public SmallFormTest, public testing::WithParamInterface<Placement> {};

TEST_P(SmallFormPlacement, ShrinksTowardTheNearEdgesOfItsScreenAndComesBack) {
  const Placement& p = GetParam();
  rt::SetScreens(p.screens);
  auto w = Open();
  w->Left(p.left);
  w->Top(p.top);

  Click(*w, kShrinkX, kShrinkY);
  EXPECT_TRUE(w->Win_Small);
  ASSERT_EQ(w->Width(), 19);
  EXPECT_EQ(w->Height(), 14);
  EXPECT_EQ(w->Left(), p.small_left);
  EXPECT_EQ(w->Top(), p.small_top);

  Click(*w, 10, 7);
  EXPECT_FALSE(w->Win_Small);
  ASSERT_EQ(w->Width(), 102);
  EXPECT_EQ(w->Height(), 114);
  EXPECT_EQ(w->Left(), p.left);
  EXPECT_EQ(w->Top(), p.top);
}

const std::vector<rt::ScreenRect> kOneScreen{{0, 0, 1440, 900}};
const std::vector<rt::ScreenRect> kOneOddScreen{{0, 0, 1441, 900}};
// The main screen with another to its right that stands 300 pixels lower, or higher.
const std::vector<rt::ScreenRect> kMainAndLowerRight{{0, 0, 1440, 900}, {1440, 300, 1280, 1024}};
const std::vector<rt::ScreenRect> kMainAndHigherRight{{0, 0, 1440, 900}, {1440, -300, 1280, 1024}};

INSTANTIATE_TEST_SUITE_P(
    Screens, SmallFormPlacement,
    testing::Values(
        Placement{"RightAndBelowKeepBottomRight", kOneScreen, 900, 600, 983, 700},
        Placement{"LeftAndAboveShrinkInPlace", kOneScreen, 100, 50, 100, 50},
        Placement{"LeftAndBelowKeepsBottomEdgeOnly", kOneScreen, 100, 600, 100, 700},
        Placement{"CentredCountsAsRight", kOneScreen, 669, 50, 752, 50},
        Placement{"OnePixelLeftOfCentreKeepsLeftEdge", kOneScreen, 668, 50, 668, 50},
        Placement{"HalfPixelLeftOfCentreCountsAsRight", kOneOddScreen, 669, 50, 752, 50},
        // The main screen's centre is at x 1664, not 640; the smaller one's at 512.
        Placement{"LeftOfTheMainScreensCentre", kMainRightOfASmaller, 1100, 100, 1100, 100},
        Placement{"RightOfTheSmallerScreensCentre", kMainRightOfASmaller, 500, 100, 583, 100},
        Placement{"LeftOfTheRightScreensCentre", kMainAndRight, 1500, 100, 1500, 100},
        Placement{"AboveTheRightScreensCentre", kMainAndRight, 2500, 420, 2583, 420},
        // The lower screen's centre is at 2080, 812; the higher one's at 2080, 212.
        Placement{"AboveTheLowerScreensCentre", kMainAndLowerRight, 1600, 400, 1600, 400},
        Placement{"BelowTheHigherScreensCentre", kMainAndHigherRight, 1600, 300, 1600, 400}),
    [](const auto& info) { return std::string(info.param.name); });

// Shrinking the widened window keeps the right edge of its calendar part.
TEST_F(SmallFormTest, WidenedWindowShrinksToTheCalendarPartsRightEdge) {
  auto w = Open();
  w->Left(1000);
  w->Top(600);
  w->_My_Pref_Action();
  ASSERT_EQ(w->Width(), 392);
  ASSERT_EQ(w->Left(), 1000);

  Click(*w, 300, 110);
  EXPECT_EQ(w->Width(), 19);
  EXPECT_EQ(w->Left(), 1083);
  EXPECT_EQ(w->Top(), 700);
}

enum class Outcome { Nothing, Settings, Shrink };

struct CornerRelease {
  const char* name;
  Int64 x, y;
  Outcome outcome;
};
void PrintTo(const CornerRelease& c, std::ostream* os) { *os << c.name; }

class CornerRegion : public SmallFormTest, public testing::WithParamInterface<CornerRelease> {};

// A release on the background acts by its place alone, with the corner
// buttons hidden: right of x 75 and below y 102, settings left of 89,
// shrink from 89 on.
TEST_P(CornerRegion, ReleaseOnTheBackgroundActsByPlace) {
  const CornerRelease& c = GetParam();
  auto w = Open();
  w->PointerLeft();
  ASSERT_FALSE(w->Canvas6()->Visible());

  w->PointerPressed(40, 60);  // a day cell, which leaves the press to the window
  w->PointerReleased(c.x, c.y);

  EXPECT_EQ(SettingsWindowExists(), c.outcome == Outcome::Settings);
  EXPECT_EQ(w->Win_Small, c.outcome == Outcome::Shrink);
  EXPECT_EQ(w->Width(), c.outcome == Outcome::Shrink ? 19 : 102);
}

INSTANTIATE_TEST_SUITE_P(
    Places, CornerRegion,
    testing::Values(CornerRelease{"FirstSettingsPixel", 76, 103, Outcome::Settings},
                    CornerRelease{"OnTheLeftBorder", 75, 103, Outcome::Nothing},
                    CornerRelease{"OnTheTopBorder", 80, 102, Outcome::Nothing},
                    CornerRelease{"GapBetweenButtonsIsSettings", 88, 110, Outcome::Settings},
                    CornerRelease{"FirstShrinkColumn", 89, 110, Outcome::Shrink},
                    CornerRelease{"BottomRightCorner", 101, 113, Outcome::Shrink},
                    CornerRelease{"MonthArea", 40, 60, Outcome::Nothing}),
    [](const auto& info) { return std::string(info.param.name); });

// The same places also act on a press and release at one point.
TEST_F(SmallFormTest, ClickOnTheSettingsPlaceOpensAndLoadsTheSettingsWindow) {
  auto w = Open();
  w->CheckBox1()->Value(true);
  Click(*w, 86, 108);
  ASSERT_TRUE(SettingsWindowExists());
  EXPECT_TRUE(Window2()->Visible());
  EXPECT_TRUE(Window2()->CheckBox1()->Value());
}

TEST_F(SmallFormTest, CornerButtonsShowOnlyWhileThePointerIsOverTheWindow) {
  auto w = Open();
  EXPECT_FALSE(w->Canvas6()->Visible());
  EXPECT_FALSE(w->Canvas7()->Visible());

  w->PointerEntered();
  EXPECT_TRUE(w->Canvas6()->Visible());
  EXPECT_TRUE(w->Canvas7()->Visible());

  w->PointerLeft();
  EXPECT_FALSE(w->Canvas6()->Visible());
  EXPECT_FALSE(w->Canvas7()->Visible());

  w->PointerMoved(50, 60);
  EXPECT_TRUE(w->Canvas6()->Visible());
  EXPECT_TRUE(w->Canvas7()->Visible());
}

// A visible corner button takes the press itself, shows its pressed face
// until the release, and acts at the release wherever that is.
TEST_F(SmallFormTest, ShrinkButtonShowsItsPressedFaceAndActsOnReleaseAnywhere) {
  auto w = Open();
  w->PointerEntered();
  w->PointerPressed(93, 106);
  EXPECT_EQ(w->Canvas6()->Backdrop(), smal2());
  EXPECT_EQ(w->Width(), 102);

  w->PointerReleased(30, 60);  // far from the button and outside the corner region
  EXPECT_EQ(w->Canvas6()->Backdrop(), smal());
  EXPECT_TRUE(w->Win_Small);
  EXPECT_EQ(w->Width(), 19);
}

TEST_F(SmallFormTest, SettingsButtonShowsItsPressedFaceAndActsOnReleaseAnywhere) {
  auto w = Open();
  w->PointerEntered();
  w->PointerPressed(79, 106);
  EXPECT_EQ(w->Canvas7()->Backdrop(), Set2());
  EXPECT_FALSE(SettingsWindowExists());

  w->PointerReleased(30, 60);
  EXPECT_EQ(w->Canvas7()->Backdrop(), Set());
  EXPECT_TRUE(SettingsWindowExists());
  EXPECT_EQ(w->Width(), 102);
}

// After the shrink steps the previous-year button stays enabled but declines
// the press, which goes to the window and leaves the small form; the shown
// month does not step.
TEST_F(SmallFormTest, PressOnTheBlankButtonLeavesTheSmallFormWithoutStepping) {
  auto w = Open();
  Click(*w, kShrinkX, kShrinkY);
  ASSERT_TRUE(w->Win_Small);
  EXPECT_TRUE(w->Canvas1()->Enabled());
  EXPECT_EQ(w->Canvas1()->Backdrop(), Blank());
  EXPECT_TRUE(w->DayTxt()->Visible());

  Click(*w, 1, 7);  // left of the day number: on Canvas1 itself
  EXPECT_FALSE(w->Win_Small);
  EXPECT_EQ(w->YearTxt()->Text(), "2026");
  EXPECT_EQ(w->TukTxt()->Text(), "12");
  EXPECT_TRUE(w->Canvas1()->Enabled());
  EXPECT_EQ(w->Canvas1()->Backdrop(), BakYea());
  EXPECT_FALSE(w->DayTxt()->Visible());
  EXPECT_EQ(w->Width(), 102);
}

// Opening in the small form disables the blank button; a press on it still
// reaches the window and brings the calendar form back where it was.
TEST_F(SmallFormTest, OpeningInTheSmallFormAndLeavingIt) {
  PrefsLines prefs;
  prefs.top = "600";
  prefs.left = "900";
  prefs.small = "True";
  WritePrefs(prefs.Lines());
  auto w = Open();  // Saturday 12 December 2026
  ASSERT_TRUE(w->Win_Small);
  EXPECT_EQ(w->Width(), 19);
  EXPECT_EQ(w->Left(), 983);
  EXPECT_EQ(w->Top(), 700);
  EXPECT_FALSE(w->Canvas1()->Enabled());
  EXPECT_EQ(w->Canvas1()->Backdrop(), Blank());
  EXPECT_TRUE(w->DayTxt()->Visible());
  EXPECT_EQ(w->DayTxt()->Text(), "12");
  EXPECT_EQ(w->DayTxt()->TextColor(), colors::kBlue);

  Click(*w, 1, 7);
  EXPECT_FALSE(w->Win_Small);
  EXPECT_TRUE(w->Canvas1()->Enabled());
  EXPECT_EQ(w->Canvas1()->Backdrop(), BakYea());
  EXPECT_FALSE(w->DayTxt()->Visible());
  EXPECT_EQ(w->Left(), 900);
  EXPECT_EQ(w->Top(), 600);
  EXPECT_EQ(w->YearTxt()->Text(), "2026");
}

// The small form shows today's number and colour whenever it is entered:
// after a change of day, and while another month is shown.
TEST_F(SmallFormTest, SmallFormShowsTodaysNumber) {
  auto w = Open();  // Saturday 12 December 2026
  SetNow(2026, 12, 13);
  w->Check_Day();
  // Another month in view: its cell in today's place holds another number.
  w->PointerPressed(70, 5);
  w->PointerReleased(70, 5);
  ASSERT_EQ(w->TukTxt()->Text(), "1");

  Click(*w, kShrinkX, kShrinkY);
  ASSERT_TRUE(w->Win_Small);
  EXPECT_EQ(w->DayTxt()->Text(), "13");
  EXPECT_EQ(w->DayTxt()->TextColor(), colors::kRed);
}

// The click that leaves the small form only leaves it. Right of and below
// the screen's centre the calendar form grows up and to the left, so the
// pointer, unmoved, ends up over the shrink place: were that release to act,
// a click could never bring the month back there.
TEST_F(SmallFormTest, TheClickThatLeavesTheSmallFormDoesNotShrinkItAgain) {
  auto w = Open();
  w->Left(900);
  w->Top(600);
  Click(*w, kShrinkX, kShrinkY);
  ASSERT_TRUE(w->Win_Small);
  w->PointerPressed(9, 7);
  EXPECT_FALSE(w->Win_Small);
  w->PointerReleased(9 + 83, 7 + 100);  // the same point on the screen
  EXPECT_FALSE(w->Win_Small);
  EXPECT_EQ(w->Width(), 102);
  Click(*w, kShrinkX, kShrinkY);  // the next click acts as usual
  EXPECT_TRUE(w->Win_Small);
}

}  // namespace
