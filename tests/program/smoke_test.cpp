#include "calendar_fixture.h"

// The opened calendar on a known day: the compact form, today's date in the
// title and today's month in the grid.
TEST_F(CalendarTest, OpensOnTodaysMonth) {
  SetNow(2024, 1, 1);
  auto w = Open();
  EXPECT_EQ(w->Width(), 102);
  EXPECT_EQ(w->Height(), 114);
  EXPECT_EQ(w->Title(), "1.1.月");
  EXPECT_EQ(w->YearTxt()->Text(), "2024");
  EXPECT_EQ(w->TukTxt()->Text(), "1");
  EXPECT_EQ(w->NenTxt()->Text(), "令和6年");
  EXPECT_EQ(w->D[CellOf(2, 1)]->Text(), " 1");
  EXPECT_TRUE(w->D[CellOf(2, 1)]->Underline());
}
