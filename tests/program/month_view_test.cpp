// The month view: which cells a month fills, and what Reset_Day clears.
#include "calendar_fixture.h"

namespace {

constexpr rt::Color kBlack = rt::RGB(0, 0, 0), kRed = rt::RGB(255, 0, 0), kBlue = rt::RGB(0, 0, 255);

std::string DayText(Int64 day) { return day < 10 ? " " + std::to_string(day) : std::to_string(day); }

// Today's month fills cells first .. first + days - 1 and leaves the rest empty.
struct FillCase {
  const char* name;
  Int64 year, month;
  Int64 first, days;  // weekday of the 1st (cell of day 1), length of the month
};
void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }

class MonthFillTest : public CalendarTest, public testing::WithParamInterface<FillCase> {};

TEST_P(MonthFillTest, DaysFillTheirCellsAndTheRestIsEmpty) {
  const FillCase& c = GetParam();
  SetNow(c.year, c.month, 15);
  auto w = Open();
  for (Int64 cell = 1; cell <= 42; ++cell) {
    SCOPED_TRACE("cell " + std::to_string(cell));
    const Int64 day = cell - c.first + 1;
    EXPECT_EQ(w->D[cell]->Text(), day >= 1 && day <= c.days ? DayText(day) : "");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Months, MonthFillTest,
    testing::Values(FillCase{"m2025_03_sixth_row_used", 2025, 3, 7, 31},   // 1st a Saturday, 31 days: 7..37
                    FillCase{"m2026_02_four_rows", 2026, 2, 1, 28},        // 1st a Sunday, 28 days: 1..28
                    FillCase{"m2024_02_leap", 2024, 2, 5, 29},
                    FillCase{"m2100_02_not_leap", 2100, 2, 2, 28},
                    FillCase{"m2000_02_leap", 2000, 2, 3, 29}),
    [](const auto& info) { return std::string(info.param.name); });

using MonthViewTest = CalendarTest;

TEST_F(MonthViewTest, ResetDayClearsMarksAndKeepsTexts) {
  SetNow(2023, 1, 2);  // 元旦 on Sunday the 1st (cell 1), 振替休日 today (cell 2), 成人の日 in cell 9
  auto w = Open();
  ASSERT_EQ(w->D[2]->HelpTag(), "振替休日");
  ASSERT_TRUE(w->D[2]->Underline());
  const std::vector<CellLook> before = GridOf(*w);

  w->Reset_Day();

  for (Int64 cell = 1; cell <= 42; ++cell) {
    SCOPED_TRACE("cell " + std::to_string(cell));
    EXPECT_EQ(w->D[cell]->Text(), before[cell].text);
    EXPECT_EQ(w->D[cell]->TextColor(), cell % 7 == 1 ? kRed : cell % 7 == 0 ? kBlue : kBlack);
    EXPECT_FALSE(w->D[cell]->Underline());
    EXPECT_FALSE(w->D[cell]->Bold());
    EXPECT_EQ(w->D[cell]->HelpTag(), "");
  }
}

TEST_F(MonthViewTest, ResetDayAlsoClearsBold) {
  auto w = Open();
  w->D[10]->Bold(true);
  w->D[10]->Underline(true);
  w->Reset_Day();
  EXPECT_FALSE(w->D[10]->Bold());
  EXPECT_FALSE(w->D[10]->Underline());
}

// Without Reset_Day first, Present_Set leaves the marks of the month before.
TEST_F(MonthViewTest, PresentSetClearsNothingItself) {
  SetNow(2024, 5, 15);
  auto w = Open();
  w->Set_Red(CellOf(4, 16));
  w->D[CellOf(4, 20)]->HelpTag("x");
  w->Present_Set();
  EXPECT_EQ(w->D[CellOf(4, 16)]->TextColor(), kRed);
  EXPECT_EQ(w->D[CellOf(4, 20)]->HelpTag(), "x");
}

TEST_F(MonthViewTest, SetDayFromCellEightEndsInCellThirtyEight) {
  auto w = Open();
  w->Set_Day(8, 31);
  for (Int64 cell = 1; cell <= 7; ++cell) EXPECT_EQ(w->D[cell]->Text(), "") << "cell " << cell;
  EXPECT_EQ(w->D[8]->Text(), " 1");
  EXPECT_EQ(w->D[16]->Text(), " 9");
  EXPECT_EQ(w->D[17]->Text(), "10");
  EXPECT_EQ(w->D[38]->Text(), "31");
  for (Int64 cell = 39; cell <= 42; ++cell) EXPECT_EQ(w->D[cell]->Text(), "") << "cell " << cell;
}

TEST_F(MonthViewTest, SetDayAndSetRedTouchNothingElse) {
  SetNow(2023, 1, 20);
  auto w = Open();
  const std::vector<CellLook> before = GridOf(*w);
  w->Set_Day(1, 31);  // the same month again: nothing changes
  EXPECT_EQ(GridOf(*w), before);
  w->Set_Red(4);  // a Wednesday
  EXPECT_EQ(w->D[4]->TextColor(), kRed);
  EXPECT_EQ(w->D[4]->HelpTag(), "");
  EXPECT_FALSE(w->D[4]->Underline());
}

// The month label's designed green is darker by one step until a month is shown.
TEST_F(MonthViewTest, MonthLabelTurnsTheShownMonthsGreen) {
  auto w = Open();
  EXPECT_EQ(w->TukTxt()->TextColor(), rt::RGB(0, 128, 0));
  w->TukTxt()->TextColor(rt::RGB(0, 127, 0));
  w->Reset_Day();
  w->Present_Set();
  EXPECT_EQ(w->TukTxt()->TextColor(), rt::RGB(0, 128, 0));
}

}  // namespace
