// Opening the calendar window: what it shows without a preferences file, where
// the day cells sit, how the stored position, opacity and colour come back,
// and closing.

#include <fstream>
#include <map>
#include <set>

#include "app.h"
#include "application.h"
#include "calendar_fixture.h"
#include "dock_item.h"
#include "module1.h"
#include "pictures.h"
#include "screen.h"
#include "testing.h"

namespace {

constexpr rt::Color kBlack = rt::RGB(0, 0, 0), kRed = rt::RGB(255, 0, 0), kBlue = rt::RGB(0, 0, 255);

// The colour a cell shows when the month's red days are `holidays` (cell numbers).
rt::Color ColumnColor(Int64 cell, const std::set<Int64>& holidays) {
  if (holidays.count(cell) || cell % 7 == 1) return kRed;
  return cell % 7 == 0 ? kBlue : kBlack;
}

using OpeningTest = CalendarTest;

TEST_F(OpeningTest, WithoutPreferencesOpensTodaysMonthWithTheDefaults) {
  SetNow(2024, 1, 1);  // a Monday; the 1st in cell 2, 成人の日 on the 8th
  auto w = Open();

  EXPECT_EQ(w->Width(), 102);
  EXPECT_EQ(w->Height(), 114);
  EXPECT_EQ(w->Title(), "1.1.月");
  EXPECT_EQ(w->Start_Year, 2024);
  EXPECT_EQ(w->Start_Month, 1);
  EXPECT_EQ(w->Start_Day, 1);
  EXPECT_EQ(w->YearTxt()->Text(), "2024");
  EXPECT_EQ(w->TukTxt()->Text(), "1");
  EXPECT_EQ(w->TukTxt()->TextColor(), rt::RGB(0, 128, 0));
  EXPECT_EQ(w->NenTxt()->Text(), "令和6年");

  const std::set<Int64> holidays{CellOf(2, 1), CellOf(2, 8)};
  for (Int64 cell = 1; cell <= 42; ++cell) {
    SCOPED_TRACE("cell " + std::to_string(cell));
    const Int64 day = cell - 1;
    const std::string text = day < 1 || day > 31 ? "" : day < 10 ? " " + std::to_string(day) : std::to_string(day);
    EXPECT_EQ(w->D[cell]->Text(), text);
    EXPECT_EQ(w->D[cell]->TextColor(), ColumnColor(cell, holidays));
    EXPECT_FALSE(w->D[cell]->Bold());
  }
  EXPECT_EQ(w->D[CellOf(2, 5)]->Text(), " 5");
  EXPECT_EQ(w->D[CellOf(2, 10)]->Text(), "10");
  EXPECT_EQ(UnderlinedCells(*w), std::vector<Int64>{CellOf(2, 1)});
  EXPECT_EQ(w->DayTxt()->Text(), " 1");
  EXPECT_EQ(w->DayTxt()->TextColor(), kRed);
  EXPECT_FALSE(w->DayTxt()->Visible());

  EXPECT_EQ(w->BackColor(), rt::RGB(255, 255, 255));
  EXPECT_EQ(rt::for_tests::PlatformOpacity(*w), 1.0f);
  EXPECT_EQ(Module1::Trans, 100);
  EXPECT_EQ(w->TransText()->Text(), "100");
  EXPECT_EQ(w->Slider1()->Value(), 100);
  EXPECT_FALSE(w->CheckBox1()->Value());
  EXPECT_TRUE(w->RadioButton1(0)->Value());
  for (Int64 i = 1; i <= 3; ++i) EXPECT_FALSE(w->RadioButton1(i)->Value()) << "radio " << i;
  EXPECT_EQ(Module1::MyDock, 0);
  EXPECT_FALSE(w->Win_Small);
  EXPECT_EQ(App()->DockItem().Updates(), 0);

  // Nothing shown, nothing created.
  EXPECT_TRUE(messages.empty());
  EXPECT_FALSE(std::filesystem::exists(PrefsFolder()));
}

// Placed once the opening has made it small, so a first start sits in the
// middle of the 1440 x 900 screen rather than where the design size would.
TEST_F(OpeningTest, AFirstStartIsCentredOnTheMainScreenAtTheCalendarSize) {
  auto w = Open();
  EXPECT_EQ(w->Left(), (1440 - 102) / 2);
  EXPECT_EQ(w->Top(), (900 - 114) / 2);
}

TEST_F(OpeningTest, SharedSettingsAreZeroUntilTheWindowOpens) {
  EXPECT_EQ(Module1::Trans, 0);
  EXPECT_EQ(Module1::My_Col, 0u);
  EXPECT_EQ(Module1::MyDock, 0);
  EXPECT_FALSE(Module1::Flag_Start);
  EXPECT_FALSE(Module1::Flag_Radio);
  Open();
  EXPECT_EQ(Module1::Trans, 100);
  EXPECT_EQ(Module1::My_Col, rt::RGB(255, 255, 255));
}

TEST_F(OpeningTest, HolidaysAreRedWithTheirNamesAsTooltips) {
  SetNow(2023, 1, 20);  // January 2023: the 1st is a Sunday, in cell 1
  auto w = Open();
  const std::map<Int64, std::string> names{{1, "元旦"}, {2, "振替休日"}, {9, "成人の日"}};
  for (Int64 cell = 1; cell <= 42; ++cell) {
    SCOPED_TRACE("cell " + std::to_string(cell));
    const auto name = names.find(cell);
    EXPECT_EQ(w->D[cell]->HelpTag(), name == names.end() ? "" : name->second);
    if (name != names.end()) {
      EXPECT_EQ(w->D[cell]->TextColor(), kRed);
    }
  }
  EXPECT_EQ(w->D[CellOf(1, 3)]->TextColor(), kBlack);  // an ordinary Tuesday
  EXPECT_EQ(UnderlinedCells(*w), std::vector<Int64>{CellOf(1, 20)});
}

struct TitleCase {
  const char* name;
  Int64 year, month, day;
  const char* title;
};
void PrintTo(const TitleCase& c, std::ostream* os) { *os << c.name; }

class OpeningTitleTest : public CalendarTest, public testing::WithParamInterface<TitleCase> {};

TEST_P(OpeningTitleTest, TitleIsTodayAsMonthDotDayDotWeekday) {
  const TitleCase& c = GetParam();
  SetNow(c.year, c.month, c.day);
  EXPECT_EQ(Open()->Title(), c.title);
}

INSTANTIATE_TEST_SUITE_P(Days, OpeningTitleTest,
                         testing::Values(TitleCase{"d2024_01_01", 2024, 1, 1, "1.1.月"},
                                         TitleCase{"d2026_04_29", 2026, 4, 29, "4.29.水"},
                                         TitleCase{"d2024_12_31", 2024, 12, 31, "12.31.火"},
                                         TitleCase{"d2023_01_07", 2023, 1, 7, "1.7.土"},
                                         TitleCase{"d2023_01_08", 2023, 1, 8, "1.8.日"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OpeningTest, DayCellsAreFortyTwoNewLabelsInSixRowsOfSeven) {
  auto w = Open();
  const Int64 lefts[] = {4, 18, 32, 46, 60, 74, 88};
  const Int64 tops[] = {40, 52, 64, 76, 88, 100};
  auto templ = w->StaticText1(0);
  ASSERT_TRUE(templ);
  EXPECT_EQ(w->D[0], templ);
  std::set<rt::Label*> cells;
  for (Int64 r = 1; r <= 6; ++r) {
    for (Int64 c = 1; c <= 7; ++c) {
      const Int64 k = 7 * (r - 1) + c;
      SCOPED_TRACE("cell " + std::to_string(k));
      ASSERT_TRUE(w->D[k]);
      EXPECT_NE(w->D[k].get(), templ.get());
      cells.insert(w->D[k].get());
      EXPECT_EQ(w->D[k]->Left(), lefts[c - 1]);
      EXPECT_EQ(w->D[k]->Top(), tops[r - 1]);
      EXPECT_EQ(w->D[k]->Width(), templ->Width());
      EXPECT_EQ(w->D[k]->Height(), templ->Height());
    }
  }
  EXPECT_EQ(cells.size(), 42u);
  // The template keeps its designed place and text, below the window's edge.
  EXPECT_EQ(templ->Left(), 18);
  EXPECT_EQ(templ->Top(), 161);
  EXPECT_EQ(templ->Text(), "Dammy");
}

// The stored position, corrected only when one screen is attached (1440 x 900).
struct PositionCase {
  const char* name;
  Int64 top, left;
  bool two_screens;
  Int64 want_top, want_left;
};
void PrintTo(const PositionCase& c, std::ostream* os) { *os << c.name; }

class OpeningPositionTest : public CalendarTest, public testing::WithParamInterface<PositionCase> {};

TEST_P(OpeningPositionTest, CornerOffTheOnlyScreenIsBroughtBack) {
  const PositionCase& c = GetParam();
  if (c.two_screens) UseTwoScreens();
  WritePrefs(PrefsLines{.top = std::to_string(c.top), .left = std::to_string(c.left)}.Lines());
  auto w = Open();
  EXPECT_EQ(w->Top(), c.want_top);
  EXPECT_EQ(w->Left(), c.want_left);
  EXPECT_EQ(w->Win_Top, c.top);  // what was read stays as read
  EXPECT_EQ(w->Win_Left, c.left);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, OpeningPositionTest,
    testing::Values(PositionCase{"on_screen", 40, 50, false, 40, 50},
                    PositionCase{"top_negative", -10, 50, false, 5, 50},
                    PositionCase{"top_below_screen", 901, 50, false, 5, 50},
                    // A corner on the screen's edge stays for the corner check; the
                    // window below it is then moved up until it is wholly on the screen.
                    PositionCase{"top_at_screen_height", 900, 50, false, 786, 50},
                    PositionCase{"left_negative", 40, -1, false, 40, 0},
                    PositionCase{"left_right_of_screen", 40, 1441, false, 40, 0},
                    PositionCase{"left_at_screen_width", 40, 1440, false, 40, 1338},
                    PositionCase{"both_off", -10, 2000, false, 5, 0},
                    // Above the screen left of the main one: the corner is not checked (it
                    // would go to 5, 0); the window comes down onto that screen, no further.
                    PositionCase{"two_screens_negative", -10, -300, true, 0, -300},
                    // On neither screen: onto the main one, the least distance.
                    PositionCase{"two_screens_beyond", 2000, 3000, true, 786, 1338}),
    [](const auto& info) { return std::string(info.param.name); });

// The stored opacity percent: applied as the float nearest percent / 100.
struct OpacityCase {
  const char* name;
  const char* stored;
  float opacity;
  Int64 trans;
  const char* text;
};
void PrintTo(const OpacityCase& c, std::ostream* os) { *os << c.name; }

class OpeningOpacityTest : public CalendarTest, public testing::WithParamInterface<OpacityCase> {};

TEST_P(OpeningOpacityTest, StoredPercentSetsOpacityPercentTextAndSlider) {
  const OpacityCase& c = GetParam();
  WritePrefs(PrefsLines{.trans = c.stored}.Lines());
  auto w = Open();
  EXPECT_EQ(rt::for_tests::PlatformOpacity(*w), c.opacity);
  EXPECT_EQ(Module1::Trans, c.trans);
  EXPECT_EQ(w->TransText()->Text(), c.text);
  EXPECT_EQ(w->Slider1()->Value(), c.trans);
}

INSTANTIATE_TEST_SUITE_P(
    Percents, OpeningOpacityTest,
    testing::Values(OpacityCase{"p75", "75", 0.75f, 75, "75"},
                    OpacityCase{"p90", "90", 0.9f, 90, "90"},
                    OpacityCase{"p100", "100", 1.0f, 100, "100"},
                    OpacityCase{"p50", "50", 0.5f, 50, "50"},
                    OpacityCase{"unset_0", "0", 1.0f, 100, "100"},
                    // Outside the sliders' range (a hand-edited file): the nearest
                    // end, so the window is never invisible and the strip shows it.
                    OpacityCase{"below_slider_30", "30", 0.5f, 50, "50"},
                    OpacityCase{"one", "1", 0.5f, 50, "50"},
                    OpacityCase{"negative_20", "-20", 0.5f, 50, "50"},
                    OpacityCase{"negative_50", "-50", 0.5f, 50, "50"},
                    OpacityCase{"above_slider_101", "101", 1.0f, 100, "100"},
                    OpacityCase{"above_slider_250", "250", 1.0f, 100, "100"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OpeningTest, NinetyPercentIsTheFloatNearestPointNine) {
  WritePrefs(PrefsLines{.trans = "90"}.Lines());
  EXPECT_EQ(rt::for_tests::PlatformOpacity(*Open()), 0.8999999761581421);
}

struct ColorCase {
  const char* name;
  const char *red, *green, *blue;
  rt::Color want;
};
void PrintTo(const ColorCase& c, std::ostream* os) { *os << c.name; }

class OpeningColorTest : public CalendarTest, public testing::WithParamInterface<ColorCase> {};

TEST_P(OpeningColorTest, StoredColourBecomesTheBackground) {
  const ColorCase& c = GetParam();
  WritePrefs(PrefsLines{.red = c.red, .green = c.green, .blue = c.blue}.Lines());
  auto w = Open();
  EXPECT_EQ(w->BackColor(), c.want);
  EXPECT_EQ(Module1::My_Col, c.want);
}

INSTANTIATE_TEST_SUITE_P(Colours, OpeningColorTest,
                         testing::Values(ColorCase{"black_is_white", "0", "0", "0", rt::RGB(255, 255, 255)},
                                         ColorCase{"almost_black", "0", "0", "1", rt::RGB(0, 0, 1)},
                                         ColorCase{"red", "255", "0", "0", rt::RGB(255, 0, 0)},
                                         ColorCase{"pale", "250", "240", "230", rt::RGB(250, 240, 230)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OpeningTest, StoredSmallFormOpensSmallWithTodaysNumber) {
  SetNow(2024, 5, 3);  // 憲法記念日: red
  UseShippedPictures();
  WritePrefs(PrefsLines{.small = "True"}.Lines());
  auto w = Open();
  EXPECT_TRUE(w->Win_Small);
  EXPECT_EQ(w->Width(), 19);
  EXPECT_EQ(w->Height(), 14);
  EXPECT_FALSE(w->Canvas1()->Enabled());
  ASSERT_TRUE(Blank());
  EXPECT_EQ(w->Canvas1()->Backdrop(), Blank());
  EXPECT_TRUE(w->DayTxt()->Visible());
  EXPECT_EQ(w->DayTxt()->Text(), " 3");
  EXPECT_EQ(w->DayTxt()->TextColor(), kRed);
}

TEST_F(OpeningTest, ClosingSavesTheNineLinesAndQuitsWithZero) {
  std::filesystem::create_directories(PrefsFolder());
  auto w = Open();
  w->Top(30);
  w->Left(60);
  ASSERT_FALSE(rt::QuitRequested().has_value());
  w->Close();
  EXPECT_EQ(rt::QuitRequested(), std::optional<Int64>(0));
  EXPECT_EQ(ReadPrefs(), (std::vector<std::string>{"30", "60", "255", "255", "255", "False", "100", "False", "0"}));
  EXPECT_TRUE(messages.empty());
}

TEST_F(OpeningTest, ClosingStillQuitsWhenTheSaveFails) {
  std::ofstream(PrefsFolder()) << "";  // a file where the folder would be made
  auto w = Open();
  w->Close();
  EXPECT_EQ(messages, std::vector<std::string>{"設定が保存できませんでした。"});
  EXPECT_EQ(rt::QuitRequested(), std::optional<Int64>(0));
  EXPECT_FALSE(std::filesystem::is_directory(PrefsFolder()));
}

}  // namespace
