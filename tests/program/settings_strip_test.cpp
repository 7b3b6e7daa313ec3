// The settings strip of the calendar window: widening and narrowing, the
// transparency slider, the background colour, the Dock controls with their
// first-run flags, and the save.
#include <fstream>

#include "calendar_fixture.h"

#include "app.h"
#include "colors.h"
#include "dialogs.h"
#include "dock_item.h"
#include "menu.h"
#include "module1.h"
#include "testing.h"

namespace {

rt::DockItem& Dock() { return App()->DockItem(); }

bool RadiosEnabled(class Window1& w, bool enabled) {
  for (Int64 i = 0; i <= 3; ++i)
    if (w.RadioButton1(i)->Enabled() != enabled) return false;
  return true;
}

class SettingsStripTest : public CalendarTest {
 protected:
  // A start whose preferences have the Dock date on, so that the first-run
  // flags are already set when the test begins.
  static void WriteDockOnPrefs() {
    PrefsLines prefs;
    prefs.dock = "True";
    WritePrefs(prefs.Lines());
  }
};

struct Widening {
  const char* name;
  Int64 left, widened_left;
};
void PrintTo(const Widening& w, std::ostream* os) { *os << w.name; }

class StripWidening : public CalendarTest, public testing::WithParamInterface<Widening> {};

// The widened window keeps its right edge on the main screen; "閉じる" narrows
// it where it then is.
TEST_P(StripWidening, WidensWithinTheMainScreenAndNarrowsInPlace) {
  const Widening& p = GetParam();
  auto w = Open();
  w->Left(p.left);
  w->Top(300);

  EXPECT_FALSE(w->_My_Pref_Action());
  EXPECT_EQ(w->Width(), 392);
  EXPECT_EQ(w->Height(), 114);
  EXPECT_EQ(w->Left(), p.widened_left);
  EXPECT_EQ(w->Top(), 300);
  EXPECT_FALSE(w->Win_Small);

  w->PushButton2()->Push();
  EXPECT_EQ(w->Width(), 102);
  EXPECT_EQ(w->Height(), 114);
  EXPECT_EQ(w->Left(), p.widened_left);
  EXPECT_EQ(w->Top(), 300);
}

INSTANTIATE_TEST_SUITE_P(Places, StripWidening,
                         testing::Values(Widening{"PastTheRightEdgeMovesLeft", 1200, 1048},
                                         Widening{"EndingOnTheRightEdgeStays", 1048, 1048},
                                         Widening{"RoomOnTheRightStays", 100, 100}),
                         [](const auto& info) { return std::string(info.param.name); });

// With several screens the widened window keeps its right edge on the screen
// the window is on, measured from that screen's own left; the save's narrowing
// then keeps the strip's right edge when the window is right of that screen's
// centre, and the file holds the narrowed place.
struct WideningOnScreens {
  const char* name;
  std::vector<rt::ScreenRect> screens;  // the main screen first
  Int64 left, widened_left, saved_left;
};
void PrintTo(const WideningOnScreens& w, std::ostream* os) { *os << w.name; }

class StripWideningOnScreens : public CalendarTest, public testing::WithParamInterface<WideningOnScreens> {};

TEST_P(StripWideningOnScreens, WidensWithinItsScreenAndIsSavedThere) {
  const WideningOnScreens& p = GetParam();
  rt::SetScreens(p.screens);
  std::filesystem::create_directories(PrefsFolder());
  auto w = Open();
  w->Left(p.left);
  w->Top(100);

  w->_My_Pref_Action();
  ASSERT_EQ(w->Width(), 392);
  EXPECT_EQ(w->Left(), p.widened_left);
  EXPECT_EQ(w->Top(), 100);

  w->PushButton3()->Push();  // 設定保存
  EXPECT_EQ(w->Width(), 102);
  EXPECT_EQ(w->Left(), p.saved_left);
  EXPECT_EQ(w->Top(), 100);
  const std::vector<std::string> lines = ReadPrefs();
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[1], std::to_string(p.saved_left));
}

INSTANTIATE_TEST_SUITE_P(
    Places, StripWideningOnScreens,
    testing::Values(
        WideningOnScreens{"RoomOnTheMainScreen", kMainRightOfASmaller, 1500, 1500, 1790},
        WideningOnScreens{"PastTheMainScreensRightEdge", kMainRightOfASmaller, 2100, 1912, 2202},
        WideningOnScreens{"PastTheSmallerScreensRightEdge", kMainRightOfASmaller, 800, 632, 922},
        WideningOnScreens{"LeftOfTheRightScreensCentre", kMainAndRight, 1500, 1500, 1500},
        WideningOnScreens{"RightOfTheRightScreensCentre", kMainAndRight, 2000, 2000, 2290},
        WideningOnScreens{"PastTheRightScreensRightEdge", kMainAndRight, 2500, 2328, 2618}),
    [](const auto& info) { return std::string(info.param.name); });

// The menu command reaches both handlers: the window widens, and the
// application opens the settings window.
TEST_F(SettingsStripTest, SettingsCommandWidensAndOpensTheSettingsWindow) {
  auto w = Open();
  EXPECT_TRUE(rt::DispatchMenuCommand("My_Pref", w.get()));
  EXPECT_EQ(w->Width(), 392);
  EXPECT_NE(rt::_GetImplicitWindow("Window2.Window2"), nullptr);
}

// The strip's slider changes the percent and Trans, not the opacity.
TEST_F(SettingsStripTest, SliderSetsPercentAndTransButNotTheOpacity) {
  auto w = Open();
  ASSERT_EQ(rt::for_tests::PlatformOpacity(*w), 1.0f);
  w->Slider1()->Value(75);
  EXPECT_EQ(w->TransText()->Text(), "75");
  EXPECT_EQ(Module1::Trans, 75);
  EXPECT_EQ(rt::for_tests::PlatformOpacity(*w), 1.0f);
}

// The window is out of sight while the picker is up; the chosen colour is
// the window's at once and the shared one, and the Dock waits for its next
// redraw.
TEST_F(SettingsStripTest, BackgroundColourHidesWhilePickingAndAppliesAtOnce) {
  WriteDockOnPrefs();
  auto w = Open();
  const Int64 updates = Dock().Updates();
  std::optional<bool> visible_while_picking;
  rt::SetSelectColorHandler([&](rt::Color& c, const std::string&) {
    visible_while_picking = w->Visible();
    c = rt::RGB(10, 20, 30);
    return true;
  });

  w->PushButton1()->Push();
  EXPECT_EQ(visible_while_picking, false);
  EXPECT_TRUE(w->Visible());
  EXPECT_EQ(w->BackColor(), rt::RGB(10, 20, 30));
  EXPECT_EQ(Module1::My_Col, rt::RGB(10, 20, 30));
  EXPECT_EQ(Dock().Updates(), updates);
}

TEST_F(SettingsStripTest, CancelledPickerKeepsTheColour) {
  PrefsLines prefs;
  prefs.red = "200";
  WritePrefs(prefs.Lines());
  auto w = Open();
  ASSERT_EQ(Module1::My_Col, rt::RGB(200, 0, 0));
  picked_color = std::nullopt;
  w->PushButton1()->Push();
  EXPECT_EQ(w->BackColor(), rt::RGB(200, 0, 0));
  EXPECT_EQ(Module1::My_Col, rt::RGB(200, 0, 0));
  EXPECT_TRUE(w->Visible());
}

// Without preferences the first action of the Dock box draws nothing; every
// later tick draws and every untick gives the own icon back.
TEST_F(SettingsStripTest, FirstTickAfterAFreshStartDoesNotDraw) {
  auto w = Open();
  ASSERT_TRUE(RadiosEnabled(*w, false));

  w->CheckBox1()->Value(true);
  EXPECT_TRUE(RadiosEnabled(*w, true));
  EXPECT_EQ(Dock().Updates(), 0);
  EXPECT_FALSE(Dock().ShowsDrawing());

  w->CheckBox1()->Value(false);
  EXPECT_TRUE(RadiosEnabled(*w, false));
  EXPECT_EQ(Dock().Resets(), 1);
  EXPECT_EQ(Dock().Updates(), 0);

  w->CheckBox1()->Value(true);
  EXPECT_EQ(Dock().Updates(), 1);
  EXPECT_TRUE(Dock().ShowsDrawing());
}

TEST_F(SettingsStripTest, AfterAStartWithTheDockOnEveryTickDraws) {
  WriteDockOnPrefs();
  auto w = Open();
  ASSERT_EQ(Dock().Updates(), 1);  // the opening's own drawing
  ASSERT_TRUE(RadiosEnabled(*w, true));

  w->CheckBox1()->Value(false);
  EXPECT_FALSE(Dock().ShowsDrawing());
  EXPECT_TRUE(RadiosEnabled(*w, false));
  w->CheckBox1()->Value(true);
  EXPECT_EQ(Dock().Updates(), 2);
  EXPECT_TRUE(Dock().ShowsDrawing());
}

// A style chosen in the strip is the shared style, shown at the next redraw.
TEST_F(SettingsStripTest, StyleChoiceSetsTheStyleWithoutRedrawing) {
  WriteDockOnPrefs();
  auto w = Open();
  w->RadioButton1(2)->Value(true);
  EXPECT_EQ(Module1::MyDock, 2);
  EXPECT_TRUE(Module1::Flag_Radio);
  EXPECT_EQ(Dock().Updates(), 1);

  SetNow(2026, 12, 13);
  w->Check_Day();
  EXPECT_EQ(Dock().Updates(), 2);
}

// The save narrows the widened window first, keeping the strip's right edge
// right of the screen's centre, and narrows it even when the file cannot be
// written.
TEST_F(SettingsStripTest, SaveNarrowsFirstAndReportsAFolderThatCannotBeMade) {
  std::ofstream(PrefsFolder()) << "";  // a file where the folder would be made
  auto w = Open();
  w->Left(1200);
  w->_My_Pref_Action();
  ASSERT_EQ(w->Left(), 1048);

  w->PushButton3()->Push();
  EXPECT_EQ(w->Width(), 102);
  EXPECT_EQ(w->Height(), 114);
  EXPECT_EQ(w->Left(), 1338);
  EXPECT_EQ(messages, std::vector<std::string>{"設定が保存できませんでした。"});
  EXPECT_FALSE(std::filesystem::exists(PrefsFile()));
}

TEST_F(SettingsStripTest, SaveWritesTheStripsSettings) {
  std::filesystem::create_directories(PrefsFolder());
  auto w = Open();
  w->_My_Pref_Action();
  w->Slider1()->Value(80);
  w->CheckBox1()->Value(true);
  w->RadioButton1(3)->Value(true);
  w->PushButton3()->Push();
  EXPECT_TRUE(messages.empty());
  const std::vector<std::string> lines = ReadPrefs();
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[6], "80");
  EXPECT_EQ(lines[7], "True");
  EXPECT_EQ(lines[8], "3");
}

}  // namespace
