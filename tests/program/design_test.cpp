// The calendar window as designed: built (Layout, CreateControls) but not yet
// opened, its records read back key by key, its control accessors, and the
// day-cell clones.
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "calendar_fixture.h"
#include "errors.h"
#include "window1_design.h"

namespace {

using rt::PropValue;

// One builder per stored type: Int64, bool, Color, float and string. Each expected value then
// holds the same C++ type that Get gives back for that key.
PropValue I(Int64 v) { return v; }
PropValue B(bool v) { return v; }
PropValue C(rt::Color v) { return v; }
PropValue S(float v) { return v; }
PropValue T(std::string v) { return v; }

using Values = std::map<std::string, PropValue>;

// This is the test's own enum, separate from design::Kind. It only picks the shared values in
// KindValues.
enum class Kind { Canvas, Label, Timer, Slider, PushButton, CheckBox, RadioButton, BevelButton };

// One control as designed: where it is, its text and font size, its tab
// place, and whatever else differs from the values its kind shares.
struct Designed {
  const char* name;
  Kind kind;
  // kOutside for a control in no set, otherwise its place in the set.
  Int64 index;
  Int64 left, top, width, height;
  const char* text;  // nullptr: a control without text
  // 0 adds no TextSize from the row. The kind's value is then left: 12 for PushButton and
  // RadioButton, none for the other kinds.
  float size;
  // The TabIndex the record must hold. It is ignored for the Timer, whose expected values are its
  // `other` map alone.
  Int64 tab;
  // Keys that are added or that replace the shared ones. Expected applies them last, so they win.
  Values other;
};

// The Index that a control in no set reads back. Describe leaves it out of the control's label.
constexpr Int64 kOutside = -2147483648LL;
const std::string kTransparency = "透明度　　　　　　　　　%";  // nine U+3000

// The 32 controls in creation order, which is also the tab order.
const std::vector<Designed>& Design() {
  // The tests match these rows to Controls() by position. A row out of place fails
  // ControlsAreCreatedInDesignOrder and throws off every later check that works by position.
  static const std::vector<Designed> rows = {
      {"Canvas1", Kind::Canvas, kOutside, -1, -1, 22, 15, nullptr, 0, 0, {}},
      {"DayTxt", Kind::Label, kOutside, 3, -1, 17, 15, "31", 9, 0, {{"Bold", B(true)}, {"Visible", B(false)}}},
      {"YearTxt", Kind::Label, kOutside, 74, 15, 27, 15, "2000", 9, 1, {}},
      {"Sun", Kind::Label, kOutside, 4, 27, 12, 15, "日", 9, 2, {{"TextColor", C(0xFF0000)}}},
      {"Tue", Kind::Label, kOutside, 32, 27, 12, 15, "火", 9, 3, {}},
      {"Wed", Kind::Label, kOutside, 46, 27, 12, 15, "水", 9, 4, {}},
      {"Thu", Kind::Label, kOutside, 61, 27, 12, 15, "木", 9, 5, {}},
      {"Fri", Kind::Label, kOutside, 76, 27, 12, 15, "金", 9, 6, {}},
      {"Sat", Kind::Label, kOutside, 89, 27, 12, 15, "土", 9, 7, {{"TextColor", C(0x0000FF)}}},
      {"TukTxt", Kind::Label, kOutside, 49, 14, 21, 16, "12", 12, 8, {{"Bold", B(true)}, {"TextColor", C(0x007F00)}}},
      {"Mon", Kind::Label, kOutside, 18, 27, 12, 15, "月", 9, 9, {}},
      {"StaticText1", Kind::Label, 0, 18, 161, 15, 12, "Dammy", 9, 10, {{"Transparent", B(true)}}},
      {"NenTxt", Kind::Label, kOutside, 3, 15, 43, 15, "平成12年", 9, 11, {}},
      {"Timer1", Kind::Timer, kOutside, 0, 0, 0, 0, nullptr, 0, 0, {{"Mode", I(2)}, {"Period", I(1000)}}},
      {"Canvas2", Kind::Canvas, kOutside, 21, -1, 25, 15, nullptr, 0, 12, {}},
      {"Canvas3", Kind::Canvas, kOutside, 43, -1, 16, 15, nullptr, 0, 13, {}},
      {"Canvas4", Kind::Canvas, kOutside, 59, -1, 22, 15, nullptr, 0, 14, {}},
      {"Canvas5", Kind::Canvas, kOutside, 81, -1, 22, 15, nullptr, 0, 15, {}},
      {"Canvas6", Kind::Canvas, kOutside, 89, 102, 10, 10, nullptr, 0, 16,
       {{"HelpTag", T("縮小")}, {"Visible", B(false)}}},
      {"Canvas7", Kind::Canvas, kOutside, 75, 102, 10, 10, nullptr, 0, 17,
       {{"HelpTag", T("設定")}, {"Visible", B(false)}}},
      {"Slider1", Kind::Slider, kOutside, 205, 65, 174, 18, nullptr, 0, 18,
       {{"Value", I(100)}, {"Minimum", I(50)}, {"Maximum", I(100)}, {"LineStep", I(1)}, {"PageStep", I(20)},
        {"LiveScroll", B(false)}, {"TickStyle", I(0)}, {"Enabled", B(true)}, {"Transparent", B(true)},
        {"Visible", B(true)}, {"HelpTag", T("")}, {"InitialParent", T("")}}},
      {"Label1", Kind::Label, kOutside, 119, 63, 92, 20, kTransparency.c_str(), 12, 19, {}},
      {"TransText", Kind::Label, kOutside, 158, 65, 27, 15, "100", 12, 0, {{"TextAlign", I(2)}}},
      {"PushButton1", Kind::PushButton, kOutside, 119, 89, 59, 20, "背景色", 12, 20, {{"Default", B(false)}}},
      {"CheckBox1", Kind::CheckBox, kOutside, 117, 17, 96, 20, "Dockアイコン", 12, 21,
       {{"Value", B(false)}, {"State", I(0)}, {"Enabled", B(true)}, {"Transparent", B(true)}, {"Visible", B(true)},
        {"HelpTag", T("")}, {"DataField", T("")}, {"DataSource", T("")}, {"TextFont", T("Osaka")},
        {"TextUnit", I(0)}, {"Bold", B(false)}, {"Italic", B(false)}, {"Underline", B(false)},
        {"InitialParent", T("")}}},
      {"RadioButton1", Kind::RadioButton, 0, 214, 17, 67, 20, "一か月", 12, 22, {{"Value", B(true)}}},
      {"BevelButton1", Kind::BevelButton, kOutside, 103, -1, 292, 15, "設定", 10, 23,
       {{"CaptionAlign", I(3)}, {"CaptionPlacement", I(1)}, {"CaptionDelta", I(0)}, {"IconAlign", I(0)},
        {"IconDX", I(0)}, {"IconDY", I(0)}, {"Bevel", I(0)}, {"HasMenu", I(0)}, {"MenuValue", I(0)},
        {"ButtonType", I(0)}, {"Value", B(false)}, {"HasBackColor", B(false)}, {"BackColor", C(0)},
        {"TextColor", C(0)}, {"AcceptFocus", B(false)}, {"Transparent", B(true)}, {"Enabled", B(true)},
        {"Visible", B(true)}, {"HelpTag", T("")}, {"TextFont", T("Osaka")}, {"TextUnit", I(0)},
        {"Bold", B(false)}, {"Italic", B(false)}, {"Underline", B(false)}, {"InitialParent", T("")}}},
      {"RadioButton1", Kind::RadioButton, 1, 283, 17, 80, 20, "月日(曜日)", 12, 24, {{"Value", B(false)}}},
      {"RadioButton1", Kind::RadioButton, 2, 214, 40, 67, 20, "日", 12, 25, {{"Value", B(false)}}},
      {"RadioButton1", Kind::RadioButton, 3, 283, 40, 80, 20, "曜日", 12, 26, {{"Value", B(false)}}},
      {"PushButton3", Kind::PushButton, kOutside, 182, 89, 69, 20, "設定保存", 12, 27, {{"Default", B(false)}}},
      {"PushButton2", Kind::PushButton, kOutside, 332, 89, 57, 20, "閉じる", 12, 28, {{"Default", B(true)}}},
  };
  return rows;
}

// The values that every control of a kind shares unless its row says otherwise.
Values KindValues(Kind kind) {
  // Merged with insert into Label, PushButton and RadioButton only. Insert keeps any key that is
  // already present.
  const Values textStyle = {{"TextFont", T("Osaka")}, {"TextUnit", I(0)}, {"Bold", B(false)},
                            {"Italic", B(false)},     {"Underline", B(false)}};
  Values v;
  switch (kind) {
    case Kind::Canvas:
      v = {{"Enabled", B(true)},      {"HelpTag", T("")},        {"UseFocusRing", B(true)},
           {"Visible", B(true)},      {"AcceptFocus", B(false)}, {"AcceptTabs", B(false)},
           {"DoubleBuffer", B(false)}, {"EraseBackground", B(true)}, {"Transparent", B(true)},
           {"InitialParent", T("")}};
      break;
    case Kind::Label:
      v = {{"Enabled", B(true)},     {"HelpTag", T("")},       {"Multiline", B(false)}, {"Selectable", B(false)},
           {"TextAlign", I(0)},      {"TextColor", C(0)},      {"Transparent", B(false)}, {"Visible", B(true)},
           {"DataSource", T("")},    {"DataField", T("")},     {"InitialParent", T("")}};
      v.insert(textStyle.begin(), textStyle.end());
      break;
    case Kind::PushButton:
      v = {{"Top", I(89)},          {"Height", I(20)},     {"ButtonStyle", I(0)}, {"Cancel", B(false)},
           {"Enabled", B(true)},    {"HelpTag", T("")},    {"Transparent", B(true)}, {"Visible", B(true)},
           {"TextSize", S(12)},     {"InitialParent", T("")}};
      v.insert(textStyle.begin(), textStyle.end());
      break;
    case Kind::RadioButton:
      v = {{"Name", T("RadioButton1")}, {"Height", I(20)},     {"Enabled", B(false)}, {"HelpTag", T("")},
           {"Transparent", B(true)},    {"Visible", B(true)},  {"TextSize", S(12)},   {"InitialParent", T("")}};
      v.insert(textStyle.begin(), textStyle.end());
      break;
    case Kind::Timer:
    case Kind::Slider:
    case Kind::CheckBox:
    case Kind::BevelButton:
      break;  // one of each: the row has it all
  }
  return v;
}

// Builds every key a control's record must hold, each layer replacing the one before: the layout
// keys common to all kinds, then the kind's shared values, then the row's fixed fields, then its
// `other` map. For PushButton2 this gives its text under Caption, TextSize 12, TabIndex 28,
// Default true from `other`, and ButtonStyle 0 from the kind.
Values Expected(const Designed& d) {
  if (d.kind == Kind::Timer) return d.other;  // Mode and Period only
  Values v = {{"LockLeft", B(false)},   {"LockTop", B(false)}, {"LockRight", B(false)},
              {"LockBottom", B(false)}, {"TabPanelIndex", I(0)}, {"TabStop", B(true)},
              {"AutoDeactivate", B(true)}};
  for (auto& [key, value] : KindValues(d.kind)) v[key] = value;
  v["Name"] = T(d.name);
  // Index is always set, so a control in no set must read back kOutside.
  v["Index"] = I(d.index);
  v["Left"] = I(d.left);
  v["Top"] = I(d.top);
  v["Width"] = I(d.width);
  v["Height"] = I(d.height);
  v["TabIndex"] = I(d.tab);
  // Labels keep their words under Text, and every other kind with text under Caption. A null text
  // adds neither key.
  if (d.text) v[d.kind == Kind::Label ? "Text" : "Caption"] = T(d.text);
  if (d.size != 0) v["TextSize"] = S(d.size);
  // Row values win last. For example, DayTxt's Visible false replaces the Label kind's true.
  for (auto& [key, value] : d.other) v[key] = value;
  return v;
}

// The name for failure messages: "RadioButton1(2)" for a set member, the plain name otherwise.
std::string Describe(const Designed& d) {
  return std::string(d.name) + (d.index == kOutside ? "" : "(" + std::to_string(d.index) + ")");
}

class DesignTest : public CalendarTest {
 protected:
  // Each test gets its own window from BuildUnopened. No test here opens it.
  std::shared_ptr<class Window1> w = BuildUnopened();
};

TEST_F(DesignTest, ControlsAreCreatedInDesignOrder) {
  const auto& controls = w->Controls();
  // An assert, so the loop below never indexes Design() past its end.
  ASSERT_EQ(controls.size(), Design().size());
  for (std::size_t i = 0; i < controls.size(); ++i) {
    EXPECT_EQ(controls[i]->Name(), Design()[i].name) << "control " << i + 1;
    EXPECT_EQ(controls[i]->Index(), Design()[i].index) << "control " << i + 1;
  }
}

// Every key of every control's record reads back as designed.
TEST_F(DesignTest, EveryControlCarriesItsDesignedValues) {
  const auto& controls = w->Controls();
  ASSERT_EQ(controls.size(), Design().size());
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const Designed& d = Design()[i];
    for (const auto& [key, value] : Expected(d)) {
      // Each failure in this iteration is labelled with the control and key, such as
      // "RadioButton1(1).Value".
      SCOPED_TRACE(Describe(d) + "." + key);
      // Get throws RecordError for a key the record lacks. Catching it reports that one key and
      // lets the loop go on to the rest.
      try {
        EXPECT_EQ(controls[i]->Get(key), value);
      } catch (const rt::RecordError& e) {
        ADD_FAILURE() << e.what();
      }
    }
  }
}

// The timer's record holds Mode and Period only: it has no place in the tab order.
TEST_F(DesignTest, TheTimerRepeatsEverySecondAndHasNoTabPlace) {
  auto timer = w->Timer1();
  EXPECT_EQ(timer->Mode(), 2);
  EXPECT_EQ(timer->Period(), 1000);
  EXPECT_EQ(timer->Index(), kOutside);
  // TabIndex is absent from the timer's record, so reading it throws instead of giving a default.
  EXPECT_THROW(timer->Get("TabIndex"), rt::RecordError);
}

TEST_F(DesignTest, TheWindowCarriesItsDesignedRecord) {
  // Every key of the window's own record, read through Get. The title and size here are the stored
  // ones, which the opening step changes.
  const Values designed = {
      {"Width", I(395)},          {"Height", I(191)},          {"MinWidth", I(64)},         {"MinHeight", I(64)},
      {"MaxWidth", I(32000)},     {"MaxHeight", I(32000)},     {"Frame", I(7)},             {"Title", T("")},
      {"CloseButton", B(true)},   {"Resizeable", B(false)},    {"MaximizeButton", B(false)},
      {"MinimizeButton", B(true)}, {"FullScreenButton", B(false)}, {"Composite", B(true)},   {"MacProcID", I(0)},
      {"FullScreen", B(false)},   {"LiveResize", B(false)},    {"Placement", I(2)},         {"Visible", B(true)},
      {"HasBackColor", B(true)},  {"BackColor", C(0xFFFFFF)},  {"MenuBarVisible", B(true)},
  };
  for (const auto& [key, value] : designed) {
    SCOPED_TRACE(key);
    EXPECT_EQ(w->Get(key), value);
  }
}

// The stored records themselves, byte for byte where it matters: little-endian
// numbers, colours as blue, green, red, alpha.
TEST_F(DesignTest, TheStoredRecordsHoldTheValuesAsBytes) {
  using namespace std::string_literals;
  // Each pair is a record and a key name followed by its value's bytes. find looks for them
  // anywhere in the record, so only the encoding is checked, not the position.
  const std::pair<std::string, std::string> entries[] = {
      {Window1Record(), "Width \x8B\x01\x00\x00\x00\x00\x00\x00"s},
      {Window1Record(), "Title \x00\x00\x00\x00"s},
      {Window1Record(), "BackColor \xFF\xFF\xFF\x00"s},
      {Window1Record(), "HasBackColor \x01"s},
      {Window1::MemberRecord("StaticText1"), "Index \x00\x00\x00\x00\x00\x00\x00\x00"s},
      {Window1::MemberRecord("StaticText1"), "Top \xA1\x00\x00\x00\x00\x00\x00\x00"s},
      {Window1::MemberRecord("StaticText1"), "Text \x05\x00\x00\x00" "Dammy"s},
      {Window1::MemberRecord("StaticText1"), "TextColor \x00\x00\x00\x00"s},
      {Window1::MemberRecord("StaticText1"), "TextSize \x00\x00\x10\x41"s},
      {Window1::MemberRecord("RadioButton1"), "Value \x01"s},
  };
  // On failure the message shows just the key, the part before the first space, since the value
  // bytes don't print.
  for (const auto& [record, entry] : entries)
    EXPECT_NE(record.find(entry), std::string::npos) << entry.substr(0, entry.find(' '));
  // The one check of position: Width is the first key of the window record.
  EXPECT_EQ(Window1Record().substr(0, 6), "Width ");
}

// The window itself before the opening step changes size, title and colour,
// and a new window's own properties. (What its controls show is read from
// their widgets in window_design_test.cpp.)
TEST_F(DesignTest, BeforeOpeningTheWindowIsAsDesigned) {
  // The same stored values that TheWindowCarriesItsDesignedRecord reads, here read through the
  // window's own accessors.
  EXPECT_EQ(w->Width(), 395);
  EXPECT_EQ(w->Height(), 191);
  EXPECT_EQ(w->Title(), "");
  EXPECT_EQ(w->BackColor(), 0xFFFFFFu);
  EXPECT_TRUE(w->HasBackColor());

  // Nothing taken yet, no day cells.
  EXPECT_EQ(w->Start_Year, 0);
  EXPECT_EQ(w->Start_Month, 0);
  EXPECT_EQ(w->Start_Day, 0);
  EXPECT_FALSE(w->Win_Small);
  EXPECT_FALSE(w->MyCanv);
  // D holds the day cells. Every slot stays empty until opening creates them.
  for (const auto& cell : w->D) EXPECT_FALSE(cell);
}

// Each accessor finds the control registered under its name (and index).
TEST_F(DesignTest, AccessorsFindTheirControls) {
  using W = class Window1;
  // Each accessor is paired with its position in creation order, from 0 for Canvas1 to 31 for
  // PushButton2. These are the same positions as in Design().
  const std::pair<std::function<rt::Ref<rt::Control>(W&)>, std::size_t> accessors[] = {
      {[](W& w) { return w.Canvas1(); }, 0},         {[](W& w) { return w.DayTxt(); }, 1},
      {[](W& w) { return w.YearTxt(); }, 2},         {[](W& w) { return w.Sun(); }, 3},
      {[](W& w) { return w.Tue(); }, 4},             {[](W& w) { return w.Wed(); }, 5},
      {[](W& w) { return w.Thu(); }, 6},             {[](W& w) { return w.Fri(); }, 7},
      {[](W& w) { return w.Sat(); }, 8},             {[](W& w) { return w.TukTxt(); }, 9},
      {[](W& w) { return w.Mon(); }, 10},            {[](W& w) { return w.StaticText1(0); }, 11},
      {[](W& w) { return w.NenTxt(); }, 12},         {[](W& w) { return w.Timer1(); }, 13},
      {[](W& w) { return w.Canvas2(); }, 14},        {[](W& w) { return w.Canvas3(); }, 15},
      {[](W& w) { return w.Canvas4(); }, 16},        {[](W& w) { return w.Canvas5(); }, 17},
      {[](W& w) { return w.Canvas6(); }, 18},        {[](W& w) { return w.Canvas7(); }, 19},
      {[](W& w) { return w.Slider1(); }, 20},        {[](W& w) { return w.Label1(); }, 21},
      {[](W& w) { return w.TransText(); }, 22},      {[](W& w) { return w.PushButton1(); }, 23},
      {[](W& w) { return w.CheckBox1(); }, 24},      {[](W& w) { return w.RadioButton1(0); }, 25},
      {[](W& w) { return w.BevelButton1(); }, 26},   {[](W& w) { return w.RadioButton1(1); }, 27},
      {[](W& w) { return w.RadioButton1(2); }, 28},  {[](W& w) { return w.RadioButton1(3); }, 29},
      {[](W& w) { return w.PushButton3(); }, 30},    {[](W& w) { return w.PushButton2(); }, 31},
  };
  for (const auto& [accessor, position] : accessors) {
    auto found = accessor(*w);
    EXPECT_EQ(found.get(), w->Controls().at(position).get()) << Describe(Design()[position]);
    // A second call must give the same object, not a new one.
    EXPECT_EQ(accessor(*w).get(), found.get()) << "a second call, " << Describe(Design()[position]);
  }
}

// Indexes outside the sets name no control: the accessor gives nil, and
// using it raises NilObjectException where it is used.
TEST_F(DesignTest, AnIndexOutsideASetYieldsNoControl) {
  // Three lookups that name no control: past the four radio buttons, below zero, and a StaticText1
  // member that only a clone would add.
  const std::pair<const char*, std::function<rt::Ref<rt::Control>()>> lookups[] = {
      {"RadioButton1(4)", [&] { return w->RadioButton1(4); }},
      {"RadioButton1(-1)", [&] { return w->RadioButton1(-1); }},
      {"StaticText1(1) before any clone", [&] { return w->StaticText1(1); }},
  };
  for (const auto& [what, lookup] : lookups) {
    SCOPED_TRACE(what);
    EXPECT_FALSE(lookup());
    // The lookup itself returned without throwing. Using the nil Ref, here by calling Name(), is
    // what throws.
    EXPECT_THROW(lookup()->Name(), rt::NilObjectException);
  }
  // A setter called through the nil Ref throws the same way.
  EXPECT_THROW(w->RadioButton1(4)->Value(true), rt::NilObjectException);
}

// A control of another class under an accessor's name is an error, not a
// silent miscast; before the controls exist the accessors give nil.
TEST_F(DesignTest, AnAccessorChecksTheClassOfWhatItFinds) {
  // The record is applied but no controls are created, so every accessor finds nothing.
  auto bare = std::make_shared<class Window1>();
  bare->Layout();
  EXPECT_FALSE(bare->Canvas1());
  // Puts a Label under Canvas1's name, with nothing else registered.
  bare->_AddControl("Canvas1", bare->__New<rt::Label>());
  EXPECT_THROW(bare->Canvas1(), rt::TypeMismatchException);
}

// A clone takes the template's stored record, not the template as code has
// left it.
TEST_F(DesignTest, AClonedDayCellIsACopyOfTheTemplateAsDesigned) {
  // Every property checked on the clone below is changed on the template first, so any value
  // copied from the live template would show.
  auto tmpl = w->StaticText1(0);
  tmpl->Text("Changed");
  tmpl->TextColor(0xFF0000);
  tmpl->Left(5);
  tmpl->Top(6);
  tmpl->Width(70);
  tmpl->Height(80);
  tmpl->Underline(true);
  tmpl->HelpTag("祝日");
  tmpl->Visible(false);
  tmpl->Bold(true);

  // __New makes the object, and Constructor then fills it from the record and registers it.
  auto c = w->__New<class Window1::StaticText1>();
  c->Constructor();
  // The expected values come from StaticText1's row in Design(): its text, left 18, top 161, 15 x
  // 12, size 9, TabIndex 10, Transparent true. The rest are the Label kind's shared values.
  EXPECT_EQ(c->Text(), "Dammy");
  EXPECT_EQ(c->TextColor(), 0u);
  EXPECT_EQ(c->Left(), 18);
  EXPECT_EQ(c->Top(), 161);
  EXPECT_EQ(c->Width(), 15);
  EXPECT_EQ(c->Height(), 12);
  EXPECT_FALSE(c->Underline());
  EXPECT_FALSE(c->Bold());
  EXPECT_EQ(c->HelpTag(), "");
  EXPECT_TRUE(c->Visible());
  EXPECT_EQ(c->TextSize(), 9.0f);
  EXPECT_EQ(c->TextFont(), "Osaka");
  EXPECT_EQ(c->Get("Transparent"), B(true));
  EXPECT_EQ(c->Get("TabIndex"), I(10));

  // A distinct member of the set, registered with the window, with no events.
  ASSERT_EQ(w->Controls().size(), Design().size() + 1);
  EXPECT_EQ(w->Controls().back().get(), c.get());
  EXPECT_EQ(c->Name(), "StaticText1");
  // The clone has Index 0, as in StaticText1's record, yet StaticText1(0) still gives the
  // template.
  EXPECT_EQ(c->Index(), 0);
  EXPECT_NE(c.get(), tmpl.get());
  EXPECT_EQ(w->StaticText1(0).get(), tmpl.get());
  EXPECT_FALSE(c->MouseDown);
  EXPECT_FALSE(c->MouseUp);
  EXPECT_FALSE(c->MouseEnter);
  EXPECT_FALSE(c->MouseMove);
  // The template itself is left as code made it.
  EXPECT_EQ(tmpl->Text(), "Changed");
}

// Only a window of another class, with no controls of its own.
class OtherWindow : public rt::Window {
 public:
  std::string FullName() const override { return "Other.Other"; }
};

// A clone belongs to a calendar window; anywhere else it fails before it is
// bound or registered.
TEST_F(DesignTest, ACloneOutsideACalendarWindowFailsUnregistered) {
  auto other = std::make_shared<OtherWindow>();
  auto c = other->__New<class Window1::StaticText1>();
  EXPECT_THROW(c->Constructor(), rt::TypeMismatchException);
  // After the throw the window's list is still empty, so the failed clone left nothing registered.
  EXPECT_TRUE(other->Controls().empty());
  EXPECT_FALSE(c->MouseDown);
}

}  // namespace
