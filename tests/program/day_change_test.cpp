// The one-second timer: a tick on a new day moves the window to it, a tick on
// the same day changes nothing.
#include "app.h"
#include "calendar_fixture.h"
#include "dock_item.h"

namespace {

constexpr rt::Color kBlack = rt::RGB(0, 0, 0), kRed = rt::RGB(255, 0, 0), kBlue = rt::RGB(0, 0, 255);

class DayChangeTest : public CalendarTest {
 protected:
  void Tick(class Window1& w) { w.Timer1_Action(*w.Timer1()); }
  // Steps the shown month back, as the previous-month button does.
  static void StepBack(class Window1& w, int months) {
    for (int i = 0; i < months; ++i) {
      w.PointerPressed(30, 7);
      w.PointerReleased(30, 7);
    }
  }
};

// Opened a second before midnight, navigated away, then the clock crosses midnight.
struct MidnightCase {
  const char* name;
  rt::LocalTime before, after;
  const char* title;
  const char *year, *month, *era;
  Int64 first;  // weekday of the 1st of the new day's month
  const char* day_text;
  rt::Color day_color;
};
void PrintTo(const MidnightCase& c, std::ostream* os) { *os << c.name; }

class MidnightTest : public DayChangeTest, public testing::WithParamInterface<MidnightCase> {};

TEST_P(MidnightTest, NewDayBringsBackTodaysMonthWithTheNewDayMarked) {
  const MidnightCase& c = GetParam();
  now = c.before;
  auto w = Open();
  StepBack(*w, 3);
  ASSERT_TRUE(UnderlinedCells(*w).empty());
  now = c.after;
  Tick(*w);

  EXPECT_EQ(w->Title(), c.title);
  EXPECT_EQ(w->Start_Year, c.after.year);
  EXPECT_EQ(w->Start_Month, c.after.month);
  EXPECT_EQ(w->Start_Day, c.after.day);
  EXPECT_EQ(w->YearTxt()->Text(), c.year);
  EXPECT_EQ(w->TukTxt()->Text(), c.month);
  EXPECT_EQ(w->NenTxt()->Text(), c.era);
  const Int64 today = CellOf(c.first, c.after.day);
  EXPECT_EQ(UnderlinedCells(*w), std::vector<Int64>{today});
  EXPECT_EQ(w->D[c.first]->Text(), " 1");
  EXPECT_EQ(w->D[today]->Text(), c.day_text);
  EXPECT_EQ(w->D[today]->TextColor(), c.day_color);
  // The small form's number follows, in the calendar form too.
  EXPECT_EQ(w->DayTxt()->Text(), c.day_text);
  EXPECT_EQ(w->DayTxt()->TextColor(), c.day_color);
  EXPECT_FALSE(w->DayTxt()->Visible());
}

INSTANTIATE_TEST_SUITE_P(
    Midnights, MidnightTest,
    testing::Values(
        // Into 憲法記念日, a Friday: red. May 2024's 1st is in cell 4.
        MidnightCase{"into_a_holiday", {2024, 5, 2, 23, 59, 59}, {2024, 5, 3, 0, 0, 0}, "5.3.金", "2024", "5",
                     "令和6年", 4, " 3", kRed},
        MidnightCase{"into_a_saturday", {2024, 5, 10, 23, 59, 59}, {2024, 5, 11, 0, 0, 0}, "5.11.土", "2024", "5",
                     "令和6年", 4, "11", kBlue},
        MidnightCase{"into_a_weekday", {2024, 5, 14, 23, 59, 59}, {2024, 5, 15, 0, 0, 0}, "5.15.水", "2024", "5",
                     "令和6年", 4, "15", kBlack},
        MidnightCase{"month_end", {2024, 4, 30, 23, 59, 59}, {2024, 5, 1, 0, 0, 0}, "5.1.水", "2024", "5",
                     "令和6年", 4, " 1", kBlack},
        MidnightCase{"year_end", {2024, 12, 31, 23, 59, 59}, {2025, 1, 1, 0, 0, 0}, "1.1.水", "2025", "1",
                     "令和7年", 4, " 1", kRed},
        // 2019: the era label reads the month just written.
        MidnightCase{"into_reiwa", {2019, 4, 30, 23, 59, 59}, {2019, 5, 1, 0, 0, 0}, "5.1.水", "2019", "5",
                     "令和元年", 4, " 1", kRed},
        // A clock set back a day is followed just the same.
        MidnightCase{"clock_set_back", {2024, 5, 15, 9, 0, 0}, {2024, 5, 14, 9, 0, 0}, "5.14.火", "2024", "5",
                     "令和6年", 4, "14", kBlack},
        // Clock jumps to the same day number of another month or year.
        MidnightCase{"clock_set_back_a_year", {2026, 6, 14, 9, 0, 0}, {2025, 6, 14, 9, 0, 0}, "6.14.土",
                     "2025", "6", "令和7年", 1, "14", kBlue},
        MidnightCase{"clock_set_back_a_month", {2026, 6, 14, 9, 0, 0}, {2026, 5, 14, 9, 0, 0}, "5.14.木",
                     "2026", "5", "令和8年", 6, "14", kBlack},
        MidnightCase{"clock_set_forward_a_month", {2024, 5, 15, 9, 0, 0}, {2024, 6, 15, 9, 0, 0}, "6.15.土",
                     "2024", "6", "令和6年", 7, "15", kBlue}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DayChangeTest, TickOnTheSameDayChangesNothing) {
  SetNow(2024, 5, 3, 0, 0, 1);
  auto w = Open();
  StepBack(*w, 2);
  const std::vector<CellLook> navigated = GridOf(*w);
  w->DayTxt()->Text("x");
  SetNow(2024, 5, 3, 23, 59, 59);
  Tick(*w);
  EXPECT_EQ(w->Title(), "5.3.金");
  EXPECT_EQ(w->YearTxt()->Text(), "2024");
  EXPECT_EQ(w->TukTxt()->Text(), "3");
  EXPECT_EQ(GridOf(*w), navigated);
  EXPECT_EQ(w->DayTxt()->Text(), "x");
}

// Check_Day is what the timer runs; it works the same when called directly.
TEST_F(DayChangeTest, CheckDayInTheSmallFormShowsTheNewNumber) {
  SetNow(2024, 5, 4, 23, 59, 59);
  auto w = Open();
  w->Small_Win();
  w->Win_Small = true;
  w->DayTxt()->Visible(true);
  SetNow(2024, 5, 5, 0, 0, 0);  // こどもの日, a Sunday
  w->Check_Day();
  EXPECT_EQ(w->DayTxt()->Text(), " 5");
  EXPECT_EQ(w->DayTxt()->TextColor(), kRed);
  EXPECT_FALSE(w->DayTxt()->Underline());  // the cell's mark is not copied
  EXPECT_EQ(w->Title(), "5.5.日");
  EXPECT_EQ(w->Width(), 19);  // the form stays as it is
}

struct DockCase {
  const char* name;
  bool dock_on;
  Int64 redraws;
};
void PrintTo(const DockCase& c, std::ostream* os) { *os << c.name; }

class DayChangeDockTest : public DayChangeTest, public testing::WithParamInterface<DockCase> {};

TEST_P(DayChangeDockTest, DockIconIsRedrawnOnceOnlyWhenOn) {
  const DockCase& c = GetParam();
  WritePrefs(PrefsLines{.dock = c.dock_on ? "True" : "False"}.Lines());
  SetNow(2024, 5, 14, 23, 59, 59);
  auto w = Open();
  const Int64 before = App()->DockItem().Updates();
  SetNow(2024, 5, 14, 23, 59, 59);
  Tick(*w);
  EXPECT_EQ(App()->DockItem().Updates(), before);
  SetNow(2024, 5, 15);
  Tick(*w);
  Tick(*w);
  EXPECT_EQ(App()->DockItem().Updates() - before, c.redraws);
}

INSTANTIATE_TEST_SUITE_P(Dock, DayChangeDockTest,
                         testing::Values(DockCase{"off", false, 0}, DockCase{"on", true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
