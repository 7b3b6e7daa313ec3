// The settings window: the window as built, its single instance, the loading
// from the calendar window, and its handlers, which write every change into
// the calendar window at once.
#include "calendar_fixture.h"

#include "app.h"
#include "dialogs.h"
#include "dock_item.h"
#include "menu.h"
#include "module1.h"
#include "open_pref.h"
#include "testing.h"
#include "window2.h"

namespace {

rt::DockItem& Dock() { return App()->DockItem(); }

bool SettingsWindowExists() { return rt::_GetImplicitWindow("Window2.Window2") != nullptr; }

template <class W>
bool RadiosEnabled(W& w, bool enabled) {
  for (Int64 i = 0; i <= 3; ++i)
    if (w.RadioButton1(i)->Enabled() != enabled) return false;
  return true;
}

// The index of the one selected style button, or -1 when not exactly one is.
template <class W>
Int64 SelectedStyle(W& w) {
  Int64 selected = -1;
  for (Int64 i = 0; i <= 3; ++i) {
    if (!w.RadioButton1(i)->Value()) continue;
    if (selected != -1) return -1;
    selected = i;
  }
  return selected;
}

class SettingsWindowTest : public CalendarTest {
 protected:
  // A start whose preferences have the Dock date on in this style.
  rt::Ref<class Window1> OpenWithDock(Int64 style = 0, Int64 trans = 100) {
    PrefsLines prefs;
    prefs.dock = "True";
    prefs.style = rt::Str(style);
    prefs.trans = rt::Str(trans);
    WritePrefs(prefs.Lines());
    return Open();
  }
};

// Both windows have a fixed size; only the settings window has a maximise
// button, which therefore cannot enlarge it.
TEST_F(SettingsWindowTest, TitleBarButtonsFollowEachWindowsDesign) {
  auto w = Open();
  using F = rt::for_tests::TitleBar;
  EXPECT_EQ(rt::for_tests::PlatformTitleBar(*w),
            (F{.close = true, .minimize = true, .maximize = false, .resizable = false}));
  EXPECT_EQ(rt::for_tests::PlatformTitleBar(*Window2()),
            (F{.close = true, .minimize = true, .maximize = true, .resizable = false}));
}

TEST_F(SettingsWindowTest, FirstUseBuildsTheDesignedWindowAndLaterUsesReturnIt) {
  Open();
  auto s = Window2();
  EXPECT_EQ(s->Width(), 302);
  EXPECT_EQ(s->Height(), 173);
  EXPECT_EQ(s->Title(), "設定");
  EXPECT_TRUE(s->Visible());
  EXPECT_EQ(s->Slider1()->Value(), 100);
  EXPECT_EQ(s->Slider1()->Minimum(), 50);
  EXPECT_EQ(s->Slider1()->Maximum(), 100);
  EXPECT_EQ(s->TransText()->Text(), "100");
  EXPECT_FALSE(s->CheckBox1()->Value());
  EXPECT_EQ(SelectedStyle(*s), 0);
  EXPECT_TRUE(RadiosEnabled(*s, false));
  EXPECT_EQ(s->RadioButton1(2)->Caption(), "日");
  EXPECT_EQ(s->RadioButton1(4), nullptr);
  EXPECT_TRUE(s->PushButton2()->Default());

  EXPECT_EQ(Window2().get(), s.get());
}

// A hidden window is still the live one, returned as the user left it.
TEST_F(SettingsWindowTest, HiddenWindowIsReturnedAsLeftAndStaysHidden) {
  Open();
  auto s = Window2();
  s->Slider1()->Value(80);
  s->Hide();
  auto again = Window2();
  EXPECT_EQ(again.get(), s.get());
  EXPECT_FALSE(again->Visible());
  EXPECT_EQ(again->Slider1()->Value(), 80);
}

// After the close box the next use builds a new window from the design.
TEST_F(SettingsWindowTest, AfterTheCloseBoxANewWindowIsBuilt) {
  auto w = Open();
  auto s = Window2();
  s->Slider1()->Value(80);
  s->Close();
  EXPECT_FALSE(SettingsWindowExists());

  auto fresh = Window2();
  EXPECT_NE(fresh.get(), s.get());
  EXPECT_TRUE(fresh->Visible());
  EXPECT_EQ(fresh->Slider1()->Value(), 100);
  EXPECT_EQ(fresh->TransText()->Text(), "100");
  EXPECT_EQ(w->Slider1()->Value(), 80) << "the calendar window keeps the setting";
}

// With no preferences the loaded window shows the design values and the
// Dock keeps the application's icon.
TEST_F(SettingsWindowTest, LoadingAfterAFreshStartShowsTheDefaults) {
  Open();
  Open_Pref();
  auto s = Window2();
  EXPECT_TRUE(s->Visible());
  EXPECT_EQ(s->Slider1()->Value(), 100);
  EXPECT_EQ(s->TransText()->Text(), "100");
  EXPECT_FALSE(s->CheckBox1()->Value());
  EXPECT_EQ(SelectedStyle(*s), 0);
  EXPECT_TRUE(RadiosEnabled(*s, false));
  EXPECT_EQ(Dock().Updates(), 0);
  EXPECT_FALSE(Dock().ShowsDrawing());
}

// A new settings window takes the calendar window's values; ticking its box
// redraws the Dock once, the style copied before it not at all.
TEST_F(SettingsWindowTest, LoadingTakesTheCalendarWindowsValuesAndRedrawsOnce) {
  OpenWithDock(2, 80);
  ASSERT_EQ(Dock().Updates(), 1);

  Open_Pref();
  auto s = Window2();
  EXPECT_TRUE(s->CheckBox1()->Value());
  EXPECT_TRUE(RadiosEnabled(*s, true));
  EXPECT_EQ(SelectedStyle(*s), 2);
  EXPECT_EQ(s->Slider1()->Value(), 80);
  EXPECT_EQ(s->TransText()->Text(), "80");
  EXPECT_EQ(Module1::MyDock, 2);
  EXPECT_EQ(Dock().Updates(), 2);
}

// The settings command opens and loads it too.
TEST_F(SettingsWindowTest, SettingsCommandOpensAndLoadsIt) {
  auto w = OpenWithDock(3);
  EXPECT_TRUE(rt::DispatchMenuCommand("My_Pref", w.get()));
  ASSERT_TRUE(SettingsWindowExists());
  EXPECT_TRUE(Window2()->CheckBox1()->Value());
  EXPECT_EQ(SelectedStyle(*Window2()), 3);
}

// Unlike the strip's, this slider sets the calendar window's opacity.
TEST_F(SettingsWindowTest, SliderSetsOpacityBothPercentsAndTrans) {
  auto w = Open();
  Open_Pref();
  Window2()->Slider1()->Value(75);
  EXPECT_EQ(rt::for_tests::PlatformOpacity(*w), 0.75f);
  EXPECT_EQ(Window2()->TransText()->Text(), "75");
  EXPECT_EQ(w->TransText()->Text(), "75");
  EXPECT_EQ(w->Slider1()->Value(), 75);
  EXPECT_EQ(Module1::Trans, 75);
}

// The mirror write runs the calendar window's handler first, which sets the
// first-run flag, so even the first tick here draws.
TEST_F(SettingsWindowTest, FirstTickAfterAFreshStartDrawsAtOnce) {
  auto w = Open();
  Open_Pref();
  Window2()->CheckBox1()->Value(true);
  EXPECT_TRUE(w->CheckBox1()->Value());
  EXPECT_TRUE(RadiosEnabled(*w, true));
  EXPECT_TRUE(RadiosEnabled(*Window2(), true));
  EXPECT_EQ(Dock().Updates(), 1);
  EXPECT_TRUE(Dock().ShowsDrawing());
}

TEST_F(SettingsWindowTest, UntickTurnsTheDockDateOffInBothWindows) {
  auto w = OpenWithDock();
  Open_Pref();
  const Int64 updates = Dock().Updates(), resets = Dock().Resets();

  Window2()->CheckBox1()->Value(false);
  EXPECT_FALSE(w->CheckBox1()->Value());
  EXPECT_TRUE(RadiosEnabled(*w, false));
  EXPECT_TRUE(RadiosEnabled(*Window2(), false));
  EXPECT_EQ(Dock().Resets(), resets + 2);
  EXPECT_EQ(Dock().Updates(), updates);
  EXPECT_FALSE(Dock().ShowsDrawing());
}

struct StyleChoice {
  const char* name;
  bool dock_on;
  Int64 redraws;
};
void PrintTo(const StyleChoice& c, std::ostream* os) { *os << c.name; }

class SettingsStyleChoice : public SettingsWindowTest, public testing::WithParamInterface<StyleChoice> {};

// A style chosen here is the calendar window's too, and redraws the Dock
// while its date is on.
TEST_P(SettingsStyleChoice, SelectsTheCalendarsStyle) {
  const StyleChoice& c = GetParam();
  auto w = c.dock_on ? OpenWithDock() : Open();
  Open_Pref();
  const Int64 updates = Dock().Updates();

  Window2()->RadioButton1(2)->Value(true);
  EXPECT_EQ(Module1::MyDock, 2);
  EXPECT_EQ(SelectedStyle(*w), 2);
  EXPECT_EQ(SelectedStyle(*Window2()), 2);
  EXPECT_EQ(Dock().Updates(), updates + c.redraws);
}

INSTANTIATE_TEST_SUITE_P(Dock, SettingsStyleChoice,
                         testing::Values(StyleChoice{"DockDateOnRedraws", true, 1},
                                         StyleChoice{"DockDateOffDrawsNothing", false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The settings window is out of sight while the picker is up; the calendar
// window takes the colour at once and the Dock waits for its next redraw.
TEST_F(SettingsWindowTest, BackgroundColourHidesThisWindowWhilePicking) {
  auto w = OpenWithDock();
  Open_Pref();
  const Int64 updates = Dock().Updates();
  std::optional<bool> settings_visible, calendar_visible;
  rt::SetSelectColorHandler([&](rt::Color& c, const std::string&) {
    settings_visible = Window2()->Visible();
    calendar_visible = w->Visible();
    c = rt::RGB(1, 2, 3);
    return true;
  });

  Window2()->PushButton1()->Push();
  EXPECT_EQ(settings_visible, false);
  EXPECT_EQ(calendar_visible, true);
  EXPECT_TRUE(Window2()->Visible());
  EXPECT_EQ(w->BackColor(), rt::RGB(1, 2, 3));
  EXPECT_EQ(Module1::My_Col, rt::RGB(1, 2, 3));
  EXPECT_EQ(Dock().Updates(), updates);
}

// "閉じる" only hides the window; the next opening shows the same one,
// loaded again.
TEST_F(SettingsWindowTest, CloseButtonShowsTheCalendarAndHidesThisWindow) {
  auto w = Open();
  Open_Pref();
  auto s = Window2();
  w->Hide();

  s->PushButton2()->Push();
  EXPECT_TRUE(w->Visible());
  EXPECT_FALSE(s->Visible());
  ASSERT_TRUE(SettingsWindowExists());

  w->Slider1()->Value(60);
  Open_Pref();
  EXPECT_EQ(Window2().get(), s.get());
  EXPECT_TRUE(s->Visible());
  EXPECT_EQ(s->Slider1()->Value(), 60);
  EXPECT_EQ(s->TransText()->Text(), "60");
}

// The save first brings the widened calendar window back to its form.
TEST_F(SettingsWindowTest, SaveButtonNarrowsTheCalendarAndWritesTheFile) {
  std::filesystem::create_directories(PrefsFolder());
  auto w = Open();
  ASSERT_TRUE(rt::DispatchMenuCommand("My_Pref", w.get()));
  ASSERT_EQ(w->Width(), 392);
  Window2()->Slider1()->Value(70);

  Window2()->PushButton3()->Push();
  EXPECT_EQ(w->Width(), 102);
  EXPECT_EQ(w->Height(), 114);
  EXPECT_TRUE(messages.empty());
  const std::vector<std::string> lines = ReadPrefs();
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[6], "70");
}

}  // namespace
