// Both windows as designed, read from what their platform widgets show:
// place and size, text, font, ink, visibility, enabled state, the default
// button, the marks and the slider, and the order Tab follows. One row per
// control, in the designed tab order.
#include <QFont>
#include <QFontInfo>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "calendar_fixture.h"
#include "testing.h"
#include "window2.h"

namespace {

constexpr rt::Color kBlack = 0x000000, kRed = 0xFF0000, kBlue = 0x0000FF, kDesignGreen = 0x007F00;
const std::string kTransparency = "透明度　　　　　　　　　%";  // nine U+3000

// What a control's widget shows. Text, font and ink are compared only where
// the row gives them: a canvas or the slider has no text of its own, and a
// button's ink is the desktop theme's.
struct Shown {
  int left = 0, top = 0, width = 0, height = 0;
  std::string text{};
  int size = 0;  // pixels of "Osaka"; 0: no text
  bool bold = false;
  std::optional<rt::Color> ink{};
  bool visible = true, enabled = true, is_default = false, checked = false;
  int value = 0, minimum = 0, maximum = 0;  // the slider's
  std::string font{};
  bool operator==(const Shown&) const = default;
};

void PrintTo(const Shown& s, std::ostream* os) {
  *os << "{" << s.left << "," << s.top << " " << s.width << "x" << s.height;
  if (s.size) *os << " \"" << s.text << "\" " << s.font << " " << s.size << (s.bold ? " bold" : "");
  if (s.ink) *os << " ink #" << std::hex << *s.ink << std::dec;
  *os << (s.visible ? "" : " hidden") << (s.enabled ? "" : " disabled") << (s.is_default ? " default" : "")
      << (s.checked ? " checked" : "");
  if (s.maximum) *os << " " << s.value << " in " << s.minimum << ".." << s.maximum;
  *os << "}";
}

struct Row {
  const char* control;  // "Name" or "Name(index)" for a member of a control set
  Shown shown;
};

// The installed face that the design's "Osaka" shows in, which the controls
// ask for by name.
std::string Osaka() { return QFontInfo(QFont(QStringLiteral("Osaka"))).family().toStdString(); }

// The widget's look, kept to what the row speaks of.
Shown ShownBy(const rt::Control& control, const Shown& expected) {
  rt::for_tests::WidgetLook look;
  if (!rt::for_tests::LookOf(control, look)) return {};
  Shown s{.left = look.left, .top = look.top, .width = look.width, .height = look.height,
          .visible = look.visible, .enabled = look.enabled, .is_default = look.is_default,
          .checked = look.checked, .value = look.value, .minimum = look.minimum, .maximum = look.maximum};
  if (expected.size) {
    s.text = look.text;
    s.size = look.pixel_size;
    s.bold = look.bold;
    s.font = look.font_family == Osaka() ? "Osaka" : look.font_family;
  }
  if (expected.ink) s.ink = look.text_color;
  return s;
}

std::string NameOf(const rt::Control& c) {
  return c.Index() == rt::kNoIndex ? c.Name() : c.Name() + "(" + std::to_string(c.Index()) + ")";
}

Shown Label(int l, int t, int w, int h, std::string text, int size, rt::Color ink = kBlack, bool bold = false) {
  return {.left = l, .top = t, .width = w, .height = h, .text = std::move(text), .size = size, .bold = bold,
          .ink = ink, .font = "Osaka"};
}
Shown Button(int l, int t, int w, int h, std::string text, bool enabled = true, bool checked = false) {
  return {.left = l, .top = t, .width = w, .height = h, .text = std::move(text), .size = 12, .enabled = enabled,
          .checked = checked, .font = "Osaka"};
}
Shown Canvas(int l, int t, int w, int h, bool visible = true) {
  return {.left = l, .top = t, .width = w, .height = h, .visible = visible};
}
Shown Slider(int l, int t) {
  return {.left = l, .top = t, .width = 174, .height = 18, .value = 100, .minimum = 50, .maximum = 100};
}
Shown Hidden(Shown s) {
  s.visible = false;
  return s;
}
Shown Default(Shown s) {
  s.is_default = true;
  return s;
}
constexpr bool kDisabled = false, kSelected = true;

// The calendar window's controls; the timer has no widget and no tab place.
const std::vector<Row> kCalendar = {
    {"Canvas1", Canvas(-1, -1, 22, 15)},
    {"DayTxt", Hidden(Label(3, -1, 17, 15, "31", 9, kBlack, true))},
    {"YearTxt", Label(74, 15, 27, 15, "2000", 9)},
    {"Sun", Label(4, 27, 12, 15, "日", 9, kRed)},
    {"Tue", Label(32, 27, 12, 15, "火", 9)},
    {"Wed", Label(46, 27, 12, 15, "水", 9)},
    {"Thu", Label(61, 27, 12, 15, "木", 9)},
    {"Fri", Label(76, 27, 12, 15, "金", 9)},
    {"Sat", Label(89, 27, 12, 15, "土", 9, kBlue)},
    {"TukTxt", Label(49, 14, 21, 16, "12", 12, kDesignGreen, true)},
    {"Mon", Label(18, 27, 12, 15, "月", 9)},
    {"StaticText1(0)", Label(18, 161, 15, 12, "Dammy", 9)},
    {"NenTxt", Label(3, 15, 43, 15, "平成12年", 9)},
    {"Canvas2", Canvas(21, -1, 25, 15)},
    {"Canvas3", Canvas(43, -1, 16, 15)},
    {"Canvas4", Canvas(59, -1, 22, 15)},
    {"Canvas5", Canvas(81, -1, 22, 15)},
    {"Canvas6", Canvas(89, 102, 10, 10, false)},
    {"Canvas7", Canvas(75, 102, 10, 10, false)},
    {"Slider1", Slider(205, 65)},
    {"Label1", Label(119, 63, 92, 20, kTransparency, 12)},
    {"TransText", Label(158, 65, 27, 15, "100", 12)},
    {"PushButton1", Button(119, 89, 59, 20, "背景色")},
    {"CheckBox1", Button(117, 17, 96, 20, "Dockアイコン")},
    {"RadioButton1(0)", Button(214, 17, 67, 20, "一か月", kDisabled, kSelected)},
    {"BevelButton1", Label(103, -1, 292, 15, "設定", 10)},
    {"RadioButton1(1)", Button(283, 17, 80, 20, "月日(曜日)", kDisabled)},
    {"RadioButton1(2)", Button(214, 40, 67, 20, "日", kDisabled)},
    {"RadioButton1(3)", Button(283, 40, 80, 20, "曜日", kDisabled)},
    {"PushButton3", Button(182, 89, 69, 20, "設定保存")},
    {"PushButton2", Default(Button(332, 89, 57, 20, "閉じる"))},
};

const std::vector<Row> kSettings = {
    {"Slider1", Slider(108, 48)},
    {"StaticText1(0)", Label(8, 44, 92, 20, kTransparency, 12)},
    {"TransText", Label(43, 46, 27, 15, "100", 12)},
    {"PushButton1", Button(20, 10, 78, 22, "背景色変更")},
    {"CheckBox1", Button(8, 78, 96, 20, "Dockアイコン")},
    {"RadioButton1(0)", Button(105, 78, 67, 20, "一か月", kDisabled, kSelected)},
    {"RadioButton1(1)", Button(174, 78, 80, 20, "月日(曜日)", kDisabled)},
    {"RadioButton1(2)", Button(105, 101, 67, 20, "日", kDisabled)},
    {"RadioButton1(3)", Button(174, 101, 80, 20, "曜日", kDisabled)},
    {"PushButton3", Button(79, 133, 69, 20, "設定保存")},
    {"PushButton2", Default(Button(225, 133, 57, 20, "閉じる"))},
};

// A window built as designed (Layout, CreateControls), not yet opened.
template <class W>
std::shared_ptr<rt::Window> Built() {
  auto w = std::make_shared<W>();
  w->Layout();
  w->CreateControls();
  return w;
}

struct DesignedWindow {
  const char* name;
  std::function<std::shared_ptr<rt::Window>()> build;
  int width, height;
  const char* title;
  const std::vector<Row>* rows;
};
void PrintTo(const DesignedWindow& d, std::ostream* os) { *os << d.name; }

class WindowDesign : public CalendarTest, public testing::WithParamInterface<DesignedWindow> {
 protected:
  std::shared_ptr<rt::Window> window = GetParam().build();

  const rt::Control* Find(const std::string& name) const {
    for (const rt::Ref<rt::Control>& c : window->Controls())
      if (NameOf(*c) == name) return c.get();
    return nullptr;
  }
};

TEST_P(WindowDesign, EveryControlShowsItsDesign) {
  EXPECT_EQ(window->Width(), GetParam().width);
  EXPECT_EQ(window->Height(), GetParam().height);
  EXPECT_EQ(window->Title(), GetParam().title);
  for (const Row& row : *GetParam().rows) {
    SCOPED_TRACE(row.control);
    const rt::Control* control = Find(row.control);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(ShownBy(*control, row.shown), row.shown);
  }
}

// Tab goes through the controls in the rows' order; a control inside
// another comes right after its holder.
TEST_P(WindowDesign, TabFollowsTheDesignedOrder) {
  std::vector<std::string> expected, chain;
  for (const Row& row : *GetParam().rows) expected.push_back(row.control);
  for (const rt::Control* c : rt::for_tests::FocusOrder(*window)) chain.push_back(NameOf(*c));
  EXPECT_EQ(chain, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, WindowDesign,
    testing::Values(DesignedWindow{"Calendar", Built<class Window1>, 395, 191, "", &kCalendar},
                    DesignedWindow{"Settings", Built<class Window2>, 302, 173, "設定", &kSettings}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
