// The five picture buttons along the top, driven as a user does: a press and a
// release at the button's centre.
#include <climits>

#include "app.h"
#include "calendar_fixture.h"
#include "dock_item.h"
#include "pictures.h"

namespace {

constexpr rt::Color kBlack = rt::RGB(0, 0, 0), kRed = rt::RGB(255, 0, 0), kBlue = rt::RGB(0, 0, 255);

using Accessor = rt::Ref<rt::Picture> (*)();
using CanvasOf = rt::Ref<rt::Canvas> (Window1::*)() const;

struct Button {
  const char* name;
  CanvasOf canvas;
  Int64 x, y;  // the centre of its face, in the window
  Accessor normal, pressed;
};

const Button kPrevYear{"prev_year", &Window1::Canvas1, 10, 7, BakYea, BakYea2};
const Button kPrevMonth{"prev_month", &Window1::Canvas2, 30, 7, BakMon, BakMon2};
const Button kToday{"today", &Window1::Canvas3, 50, 7, Reset, Reset2};
const Button kNextMonth{"next_month", &Window1::Canvas4, 70, 7, NextMon, NextMon2};
const Button kNextYear{"next_year", &Window1::Canvas5, 92, 7, NextYea, NextYea2};
const Button* const kButtons[] = {&kPrevYear, &kPrevMonth, &kToday, &kNextMonth, &kNextYear};

class NavigationTest : public CalendarTest {
 protected:
  void SetUp() override {
    CalendarTest::SetUp();
    UseShippedPictures();
  }

  static void Click(class Window1& w, const Button& b) {
    w.PointerPressed(b.x, b.y);
    w.PointerReleased(b.x, b.y);
  }
  static void Click(class Window1& w, const Button& b, int times) {
    for (int i = 0; i < times; ++i) Click(w, b);
  }
  // The shown month, as the labels say.
  static std::pair<std::string, std::string> Shown(class Window1& w) {
    return {w.YearTxt()->Text(), w.TukTxt()->Text()};
  }
  static void ExpectNormalFaces(class Window1& w) {
    for (const Button* b : kButtons) EXPECT_EQ(((w).*(b->canvas))()->Backdrop(), b->normal()) << b->name;
  }
};

TEST_F(NavigationTest, ThePicturesAreThere) {
  for (const Button* b : kButtons) {
    EXPECT_TRUE(b->normal()) << b->name;
    EXPECT_TRUE(b->pressed()) << b->name;
    EXPECT_NE(b->normal(), b->pressed()) << b->name;
  }
}

TEST_F(NavigationTest, EachButtonShowsItsPressedFaceFromPressToRelease) {
  auto w = Open();
  ExpectNormalFaces(*w);
  for (const Button* b : kButtons) {
    SCOPED_TRACE(b->name);
    auto canvas = ((*w).*(b->canvas))();
    w->PointerPressed(b->x, b->y);
    EXPECT_EQ(canvas->Backdrop(), b->pressed());
    w->PointerReleased(b->x, b->y);
    ExpectNormalFaces(*w);
  }
}

// One click from the month today is in.
struct StepCase {
  const char* name;
  Int64 year, month;  // today, and so the month shown at opening
  const Button* button;
  const char *want_year, *want_month, *want_era;
  Int64 first, days;  // weekday of the 1st of the new month, its length
};
void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class NavigationStepTest : public NavigationTest, public testing::WithParamInterface<StepCase> {};

TEST_P(NavigationStepTest, ShowsTheSteppedMonth) {
  const StepCase& c = GetParam();
  SetNow(c.year, c.month, 15);
  auto w = Open();
  Click(*w, *c.button);
  EXPECT_EQ(Shown(*w), std::make_pair(std::string(c.want_year), std::string(c.want_month)));
  EXPECT_EQ(w->TukTxt()->TextColor(), rt::RGB(0, 128, 0));
  EXPECT_EQ(w->NenTxt()->Text(), c.want_era);
  for (Int64 cell = 1; cell <= 42; ++cell) {
    const Int64 day = cell - c.first + 1;
    const std::string text = day < 1 || day > c.days ? "" : day < 10 ? " " + std::to_string(day) : std::to_string(day);
    EXPECT_EQ(w->D[cell]->Text(), text) << "cell " << cell;
  }
  EXPECT_TRUE(UnderlinedCells(*w).empty());
  ExpectNormalFaces(*w);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, NavigationStepTest,
    testing::Values(StepCase{"prev_month_over_year_end", 2000, 1, &kPrevMonth, "1999", "12", "平成11年", 4, 31},
                    StepCase{"next_month_over_year_end", 1999, 12, &kNextMonth, "2000", "1", "平成12年", 7, 31},
                    StepCase{"prev_month", 2024, 3, &kPrevMonth, "2024", "2", "令和6年", 5, 29},
                    StepCase{"next_month", 2024, 11, &kNextMonth, "2024", "12", "令和6年", 1, 31},
                    StepCase{"prev_year_keeps_month", 2000, 1, &kPrevYear, "1999", "1", "平成11年", 6, 31},
                    StepCase{"next_year_keeps_month", 2000, 1, &kNextYear, "2001", "1", "平成13年", 2, 31},
                    StepCase{"prev_year_to_leap_february", 2025, 2, &kPrevYear, "2024", "2", "令和6年", 5, 29}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NavigationTest, SteppedMonthShowsItsHolidays) {
  SetNow(2024, 3, 15);
  auto w = Open();
  Click(*w, kPrevMonth);  // February 2024: the 1st a Thursday, in cell 5
  EXPECT_EQ(w->D[CellOf(5, 11)]->HelpTag(), "建国記念日");
  EXPECT_EQ(w->D[CellOf(5, 12)]->HelpTag(), "振替休日");
  EXPECT_EQ(w->D[CellOf(5, 12)]->TextColor(), kRed);  // a Monday
  EXPECT_EQ(w->D[CellOf(5, 23)]->HelpTag(), "天皇誕生日");
  EXPECT_EQ(w->D[CellOf(5, 23)]->TextColor(), kRed);  // a Friday
  EXPECT_EQ(w->D[CellOf(5, 13)]->TextColor(), kBlack);
  EXPECT_EQ(w->D[CellOf(5, 13)]->HelpTag(), "");
  // March's 春分の日 (the 20th, a Wednesday, cell 6 + 19 = 25) is gone.
  EXPECT_EQ(w->D[25]->TextColor(), kBlack);
  EXPECT_EQ(w->D[25]->HelpTag(), "");
}

TEST_F(NavigationTest, WalksAcrossYearEndsBothWays) {
  SetNow(2024, 11, 20);
  auto w = Open();
  const std::pair<const Button*, std::pair<std::string, std::string>> steps[] = {
      {&kNextMonth, {"2024", "12"}}, {&kNextMonth, {"2025", "1"}},  {&kNextMonth, {"2025", "2"}},
      {&kPrevYear, {"2024", "2"}},   {&kPrevMonth, {"2024", "1"}},  {&kPrevMonth, {"2023", "12"}},
      {&kNextYear, {"2024", "12"}},  {&kPrevMonth, {"2024", "11"}},
  };
  for (const auto& [button, want] : steps) {
    Click(*w, *button);
    EXPECT_EQ(Shown(*w), want) << "after " << button->name;
  }
}

// Any step that lands on today's month shows it as opening did, today marked.
TEST_F(NavigationTest, SteppingOntoTodaysMonthMarksTodayAsTheTodayButtonDoes) {
  SetNow(2024, 5, 3);  // 憲法記念日, a Friday: May's 1st in cell 4
  auto w = Open();
  const std::vector<CellLook> opening = GridOf(*w);
  ASSERT_EQ(UnderlinedCells(*w), std::vector<Int64>{CellOf(4, 3)});

  const std::pair<const Button*, const Button*> trips[] = {
      {&kPrevMonth, &kNextMonth}, {&kNextMonth, &kPrevMonth}, {&kPrevYear, &kNextYear},
      {&kNextYear, &kPrevYear},   {&kPrevMonth, &kToday},     {&kNextYear, &kToday},
  };
  for (const auto& [away, back] : trips) {
    SCOPED_TRACE(std::string(away->name) + " then " + back->name);
    Click(*w, *away);
    EXPECT_NE(Shown(*w), std::make_pair(std::string("2024"), std::string("5")));
    EXPECT_TRUE(UnderlinedCells(*w).empty());
    Click(*w, *back);
    EXPECT_EQ(Shown(*w), std::make_pair(std::string("2024"), std::string("5")));
    EXPECT_EQ(GridOf(*w), opening);
    ExpectNormalFaces(*w);
  }
}

TEST_F(NavigationTest, TodayButtonOnTodaysMonthRedrawsItUnchanged) {
  SetNow(2023, 1, 9);
  auto w = Open();
  const std::vector<CellLook> opening = GridOf(*w);
  w->PointerPressed(kToday.x, kToday.y);
  EXPECT_EQ(w->Canvas3()->Backdrop(), Reset2());
  w->PointerReleased(kToday.x, kToday.y);
  EXPECT_EQ(GridOf(*w), opening);
  EXPECT_EQ(w->Canvas3()->Backdrop(), Reset());
}

TEST_F(NavigationTest, TodayButtonComesBackFromFarAway) {
  SetNow(2023, 1, 9);
  auto w = Open();
  const std::vector<CellLook> opening = GridOf(*w);
  Click(*w, kNextYear, 3);
  Click(*w, kPrevMonth, 5);
  ASSERT_EQ(Shown(*w), std::make_pair(std::string("2025"), std::string("8")));
  Click(*w, kToday);
  EXPECT_EQ(Shown(*w), std::make_pair(std::string("2023"), std::string("1")));
  EXPECT_EQ(w->NenTxt()->Text(), "令和5年");
  EXPECT_EQ(GridOf(*w), opening);
}

TEST_F(NavigationTest, ReleaseOutsideTheButtonStillSteps) {
  SetNow(2024, 5, 3);
  auto w = Open();
  w->PointerPressed(kNextMonth.x, kNextMonth.y);
  EXPECT_EQ(w->Canvas4()->Backdrop(), NextMon2());
  w->PointerReleased(50, 100);  // over the grid
  EXPECT_EQ(Shown(*w), std::make_pair(std::string("2024"), std::string("6")));
  ExpectNormalFaces(*w);

  w->PointerPressed(kPrevYear.x, kPrevYear.y);
  w->PointerReleased(500, -40);  // outside the window
  EXPECT_EQ(Shown(*w), std::make_pair(std::string("2023"), std::string("6")));
}

TEST_F(NavigationTest, TitleStaysTodaysDateWhileStepping) {
  SetNow(2026, 4, 29);
  auto w = Open();
  for (const Button* b : kButtons) {
    Click(*w, *b);
    EXPECT_EQ(w->Title(), "4.29.水") << "after " << b->name;
  }
  EXPECT_EQ(w->Start_Year, 2026);
  EXPECT_EQ(w->Start_Month, 4);
  EXPECT_EQ(w->Start_Day, 29);
}

TEST_F(NavigationTest, BeforeGregorianYearsTheFirstRowStaysEmpty) {
  SetNow(1584, 6, 10);  // June 1584: the 1st a Friday, in cell 6
  auto w = Open();
  EXPECT_EQ(w->D[6]->Text(), " 1");
  Click(*w, kPrevYear);
  EXPECT_EQ(Shown(*w), std::make_pair(std::string("1583"), std::string("6")));
  EXPECT_EQ(w->D[4]->Text(), " 1");  // 1583-06-01 was a Wednesday
  Click(*w, kPrevYear);
  EXPECT_EQ(Shown(*w), std::make_pair(std::string("1582"), std::string("6")));
  EXPECT_EQ(w->NenTxt()->Text(), "年");
  for (Int64 cell = 1; cell <= 7; ++cell) EXPECT_EQ(w->D[cell]->Text(), "") << "cell " << cell;
  EXPECT_EQ(w->D[8]->Text(), " 1");
  EXPECT_EQ(w->D[37]->Text(), "30");
  for (Int64 cell = 38; cell <= 42; ++cell) EXPECT_EQ(w->D[cell]->Text(), "") << "cell " << cell;
  // The columns keep their colours: the grid has no weekdays that year.
  EXPECT_EQ(w->D[8]->TextColor(), kRed);
  EXPECT_EQ(w->D[14]->TextColor(), kBlue);
  Click(*w, kPrevMonth);  // December 1581 has 31 days: they end in cell 38
  EXPECT_EQ(Shown(*w), std::make_pair(std::string("1582"), std::string("5")));
  Click(*w, kPrevMonth, 5);
  EXPECT_EQ(Shown(*w), std::make_pair(std::string("1581"), std::string("12")));
  EXPECT_EQ(w->D[38]->Text(), "31");
  EXPECT_EQ(w->D[39]->Text(), "");
}

// 2019 changes era with May: the era label reads the month just shown.
TEST_F(NavigationTest, EraOf2019FollowsTheMonth) {
  SetNow(2019, 6, 10);
  auto w = Open();
  EXPECT_EQ(w->NenTxt()->Text(), "令和元年");
  const std::pair<const Button*, std::string> steps[] = {
      {&kPrevMonth, "令和元年"}, {&kPrevMonth, "平成31年"}, {&kPrevMonth, "平成31年"},
      {&kNextMonth, "平成31年"}, {&kNextMonth, "令和元年"}, {&kPrevYear, "平成30年"},
      {&kNextYear, "令和元年"},  {&kNextYear, "令和2年"},
  };
  for (const auto& [button, era] : steps) {
    Click(*w, *button);
    EXPECT_EQ(w->NenTxt()->Text(), era) << "after " << button->name << " to " << w->TukTxt()->Text() << "/"
                                        << w->YearTxt()->Text();
  }
}

TEST_F(NavigationTest, SmallFormFirstButtonTakesNoPressAndSteps) {
  auto w = Open();
  w->Small_Win();
  w->Win_Small = true;
  w->Canvas1()->Backdrop(Blank());
  const auto before = Shown(*w);
  w->PointerPressed(kPrevYear.x, kPrevYear.y);
  EXPECT_NE(w->Canvas1()->Backdrop(), BakYea2());
  w->PointerReleased(kPrevYear.x, kPrevYear.y);
  EXPECT_EQ(Shown(*w), before);
}

// Every holiday name sits on a cell that shows a day of the month.
void ExpectMarksOnDaysOfTheMonth(class Window1& w) {
  for (Int64 cell = 1; cell <= 42; ++cell) {
    if (!w.D[cell]->HelpTag().empty()) {
      EXPECT_NE(w.D[cell]->Text(), "") << w.YearTxt()->Text() << "-" << w.TukTxt()->Text() << " cell " << cell << " "
                                       << w.D[cell]->HelpTag();
    }
  }
}

// Far years open and step like any other: the clock's year is localtime's, an
// int counted from 1900; March 4792 is where the equinox once left the month.
struct FarCase {
  const char* name;
  Int64 year, month;
  const char *want_year, *want_month;  // after the walk below
};
void PrintTo(const FarCase& c, std::ostream* os) { *os << c.name; }

class NavigationFarTest : public NavigationTest, public testing::WithParamInterface<FarCase> {};

TEST_P(NavigationFarTest, OpensAndStepsWithEveryMarkInsideTheMonth) {
  const FarCase& c = GetParam();
  SetNow(c.year, c.month, 15);
  auto w = Open();
  EXPECT_EQ(Shown(*w), std::make_pair(std::to_string(c.year), std::to_string(c.month)));
  ExpectMarksOnDaysOfTheMonth(*w);
  for (const Button* b : {&kNextMonth, &kNextYear, &kPrevMonth, &kPrevMonth, &kPrevYear}) {
    Click(*w, *b);
    ExpectMarksOnDaysOfTheMonth(*w);
  }
  EXPECT_EQ(Shown(*w), std::make_pair(std::string(c.want_year), std::string(c.want_month)));
}

INSTANTIATE_TEST_SUITE_P(
    Years, NavigationFarTest,
    testing::Values(FarCase{"march_4792", 4792, 3, "4792", "2"},
                    FarCase{"clock_last_year", INT_MAX + Int64{1900}, 12, "2147485547", "11"},
                    FarCase{"clock_first_year", INT_MIN + Int64{1900}, 1, "-2147481749", "12"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NavigationTest, March4792ShowsItsEquinoxOnTheFirst) {
  SetNow(4792, 3, 10);  // the 1st a Sunday, in cell 1
  auto w = Open();
  EXPECT_EQ(w->D[1]->HelpTag(), "春分の日");
  EXPECT_EQ(w->D[2]->HelpTag(), "振替休日");
  EXPECT_EQ(w->D[2]->TextColor(), kRed);
}

// The buttons read the year label back as a double, exact to 2^53: one step
// past it shows 2^53 + 1, which reads back as 2^53, so the buttons stop there.
// These are the farthest years the window shows.
TEST_F(NavigationTest, YearButtonsStopWhereTheYearLabelNoLongerReadsBackExactly) {
  auto w = Open();
  const std::pair<const char*, const Button*> ends[] = {{"9007199254740991", &kNextYear},
                                                        {"-9007199254740991", &kPrevYear}};
  for (const auto& [start, button] : ends) {
    const std::string sign = start[0] == '-' ? "-" : "";
    w->YearTxt()->Text(start);
    Click(*w, *button);
    EXPECT_EQ(w->YearTxt()->Text(), sign + "9007199254740992");
    Click(*w, *button);
    EXPECT_EQ(w->YearTxt()->Text(), sign + "9007199254740993");
    Click(*w, *button);
    EXPECT_EQ(w->YearTxt()->Text(), sign + "9007199254740993");
    ExpectMarksOnDaysOfTheMonth(*w);
    Click(*w, sign.empty() ? kNextMonth : kPrevMonth, 12);
    ExpectMarksOnDaysOfTheMonth(*w);
  }
}

TEST_F(NavigationTest, NavigationLeavesTheDockIconAlone) {
  WritePrefs(PrefsLines{.dock = "True"}.Lines());
  auto w = Open();
  ASSERT_EQ(App()->DockItem().Updates(), 1);
  for (const Button* b : kButtons) Click(*w, *b);
  EXPECT_EQ(App()->DockItem().Updates(), 1);
}

}  // namespace
