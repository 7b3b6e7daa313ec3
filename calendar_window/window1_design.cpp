// The calendar window as designed: its record and its 32 controls in
// creation order, which is also the tab order.
#include <functional>
#include <vector>

#include "design_build.h"
#include "pictures.h"
#include "window1.h"
#include "window1_design.h"

namespace {

using design::Kind;

// Text colours for three labels: kRed for the Sun header, kBlue for Sat and kDesignGreen for
// TukTxt.
constexpr rt::Color kRed = 0xFF0000, kBlue = 0x0000FF, kDesignGreen = 0x007F00;

// One designed control plus the picture it is built with; an empty backdrop means the control gets
// no picture.
struct ControlRow {
  design::Control design;
  // Holds a picture accessor such as BakYea or Reset; Designs and Records never call it, so no
  // picture is asked for until BuildRows.
  std::function<rt::Ref<rt::Picture>()> backdrop;  // a canvas's normal picture
};

// Built once, on the first call, as a function-local static; its order is the creation and tab
// order, and Records and BuildRows both index into it by position.
const std::vector<ControlRow>& Designs() {
  // The 32 rows run from index 0 (Canvas1) to 31 (PushButton2). Members of a set share one name
  // and differ by .index: StaticText1(0) at 11, RadioButton1(0) at 25, (1) to (3) at 27 to 29,
  // with BevelButton1 placed between them at 26. Timer1 at 13 has a mode and period but no
  // position.
  static const std::vector<ControlRow> rows = {
      {{.kind = Kind::Canvas, .name = "Canvas1", .left = -1, .top = -1, .width = 22, .height = 15, .tab_index = 0}, BakYea},
      {{.kind = Kind::Label, .name = "DayTxt", .left = 3, .top = -1, .width = 17, .height = 15, .tab_index = 0,
        .text = "31", .text_size = 9, .bold = true, .visible = false}, {}},
      {{.kind = Kind::Label, .name = "YearTxt", .left = 74, .top = 15, .width = 27, .height = 15, .tab_index = 1,
        .text = "2000", .text_size = 9}, {}},
      {{.kind = Kind::Label, .name = "Sun", .left = 4, .top = 27, .width = 12, .height = 15, .tab_index = 2,
        .text = "日", .text_size = 9, .text_color = kRed}, {}},
      {{.kind = Kind::Label, .name = "Tue", .left = 32, .top = 27, .width = 12, .height = 15, .tab_index = 3,
        .text = "火", .text_size = 9}, {}},
      {{.kind = Kind::Label, .name = "Wed", .left = 46, .top = 27, .width = 12, .height = 15, .tab_index = 4,
        .text = "水", .text_size = 9}, {}},
      {{.kind = Kind::Label, .name = "Thu", .left = 61, .top = 27, .width = 12, .height = 15, .tab_index = 5,
        .text = "木", .text_size = 9}, {}},
      {{.kind = Kind::Label, .name = "Fri", .left = 76, .top = 27, .width = 12, .height = 15, .tab_index = 6,
        .text = "金", .text_size = 9}, {}},
      {{.kind = Kind::Label, .name = "Sat", .left = 89, .top = 27, .width = 12, .height = 15, .tab_index = 7,
        .text = "土", .text_size = 9, .text_color = kBlue}, {}},
      {{.kind = Kind::Label, .name = "TukTxt", .left = 49, .top = 14, .width = 21, .height = 16, .tab_index = 8,
        .text = "12", .text_size = 12, .bold = true, .text_color = kDesignGreen}, {}},
      {{.kind = Kind::Label, .name = "Mon", .left = 18, .top = 27, .width = 12, .height = 15, .tab_index = 9,
        .text = "月", .text_size = 9}, {}},
      {{.kind = Kind::Label, .name = "StaticText1", .index = 0, .left = 18, .top = 161, .width = 15, .height = 12,
        .tab_index = 10, .text = "Dammy", .text_size = 9, .transparent = true}, {}},
      {{.kind = Kind::Label, .name = "NenTxt", .left = 3, .top = 15, .width = 43, .height = 15, .tab_index = 11,
        .text = "平成12年", .text_size = 9}, {}},
      {{.kind = Kind::Timer, .name = "Timer1", .mode = 2, .period = 1000}, {}},
      {{.kind = Kind::Canvas, .name = "Canvas2", .left = 21, .top = -1, .width = 25, .height = 15, .tab_index = 12}, BakMon},
      {{.kind = Kind::Canvas, .name = "Canvas3", .left = 43, .top = -1, .width = 16, .height = 15, .tab_index = 13}, Reset},
      {{.kind = Kind::Canvas, .name = "Canvas4", .left = 59, .top = -1, .width = 22, .height = 15, .tab_index = 14}, NextMon},
      {{.kind = Kind::Canvas, .name = "Canvas5", .left = 81, .top = -1, .width = 22, .height = 15, .tab_index = 15}, NextYea},
      {{.kind = Kind::Canvas, .name = "Canvas6", .left = 89, .top = 102, .width = 10, .height = 10, .tab_index = 16,
        .help_tag = "縮小", .visible = false}, smal},
      {{.kind = Kind::Canvas, .name = "Canvas7", .left = 75, .top = 102, .width = 10, .height = 10, .tab_index = 17,
        .help_tag = "設定", .visible = false}, Set},
      {{.kind = Kind::Slider, .name = "Slider1", .left = 205, .top = 65, .width = 174, .height = 18, .tab_index = 18,
        .slider_value = 100, .minimum = 50, .maximum = 100, .line_step = 1, .page_step = 20}, {}},
      {{.kind = Kind::Label, .name = "Label1", .left = 119, .top = 63, .width = 92, .height = 20, .tab_index = 19,
        .text = design::kTransparencyCaption, .text_size = 12}, {}},
      {{.kind = Kind::Label, .name = "TransText", .left = 158, .top = 65, .width = 27, .height = 15, .tab_index = 0,
        .text = "100", .text_size = 12, .text_align = 2}, {}},
      {{.kind = Kind::PushButton, .name = "PushButton1", .left = 119, .top = 89, .width = 59, .height = 20,
        .tab_index = 20, .text = "背景色"}, {}},
      {{.kind = Kind::CheckBox, .name = "CheckBox1", .left = 117, .top = 17, .width = 96, .height = 20,
        .tab_index = 21, .text = "Dockアイコン"}, {}},
      {{.kind = Kind::RadioButton, .name = "RadioButton1", .index = 0, .left = 214, .top = 17, .width = 67,
        .height = 20, .tab_index = 22, .text = "一か月", .value = true}, {}},
      {{.kind = Kind::BevelButton, .name = "BevelButton1", .left = 103, .top = -1, .width = 292, .height = 15,
        .tab_index = 23, .text = "設定", .text_size = 10}, {}},
      {{.kind = Kind::RadioButton, .name = "RadioButton1", .index = 1, .left = 283, .top = 17, .width = 80,
        .height = 20, .tab_index = 24, .text = "月日(曜日)"}, {}},
      {{.kind = Kind::RadioButton, .name = "RadioButton1", .index = 2, .left = 214, .top = 40, .width = 67,
        .height = 20, .tab_index = 25, .text = "日"}, {}},
      {{.kind = Kind::RadioButton, .name = "RadioButton1", .index = 3, .left = 283, .top = 40, .width = 80,
        .height = 20, .tab_index = 26, .text = "曜日"}, {}},
      {{.kind = Kind::PushButton, .name = "PushButton3", .left = 182, .top = 89, .width = 69, .height = 20,
        .tab_index = 27, .text = "設定保存"}, {}},
      {{.kind = Kind::PushButton, .name = "PushButton2", .left = 332, .top = 89, .width = 57, .height = 20,
        .tab_index = 28, .text = "閉じる", .is_default = true}, {}},
  };
  return rows;
}

// Each record is written once, in the rows' order.
const std::vector<std::string>& Records() {
  // Built lazily, one record per row, so Records()[i] always belongs to Designs()[i]; this holds
  // because Designs() returns the same unchanging vector on every call.
  static const std::vector<std::string> records = [] {
    std::vector<std::string> r;
    for (const ControlRow& row : Designs()) r.push_back(design::Record(row.design));
    return r;
  }();
  return records;
}

// With 32 rows, _CreateControls0 builds rows 0 to 29 and _CreateControls1 builds rows 30 and 31
// (PushButton3 and PushButton2); moving the split does not change the order in which controls are
// built.
constexpr std::size_t kFirstBatch = 30;  // _CreateControls0 builds these, _CreateControls1 the rest

}  // namespace

// Written once, on the first call, from a 395 x 191 design, and then reused by every Layout call.
const std::string& Window1Record() {
  static const std::string record = design::Record(design::Window{
      .width = 395, .height = 191, .title = "", .maximize_button = false, .placement = 2, .has_back_color = true});
  return record;
}

// Scans the rows in order and returns the record of the first row whose name matches and whose
// index is 0; for example, "RadioButton1" yields Records()[25] and "StaticText1" yields
// Records()[11].
const std::string& Window1::MemberRecord(const std::string& setName) {
  for (std::size_t i = 0; i < Designs().size(); ++i)
    if (Designs()[i].design.name == setName && Designs()[i].design.index == 0) return Records()[i];
  // The returned value is a reference, so a name with no match gets this static empty string,
  // which stays valid for the rest of the run.
  static const std::string none;
  return none;
}

// Applies the stored window record to this window.
void Window1::Layout() { rt::_SetProperties(*this, Window1Record()); }

// Batch 0 must run before batch 1; both build rows in ascending order, so the controls are created
// in the rows' order.
void Window1::CreateControls() {
  _CreateControls0();
  _CreateControls1();
}

namespace {

// The canvases' normal pictures are first asked for here, so they load here.
void BuildRows(class Window1& window, std::size_t from, std::size_t to) {
  // Builds the half-open range [from, to); the two calls to BuildRows meet at kFirstBatch, so no
  // row is skipped and none is built twice.
  for (std::size_t i = from; i < to; ++i) {
    const ControlRow& row = Designs()[i];
    // The row's backdrop accessor is called only when it is set, so canvases get their normal
    // picture and every other kind of control gets nullptr.
    design::Build(window, row.design, Records()[i], row.backdrop ? row.backdrop() : nullptr);
  }
}

}  // namespace

// Builds rows 0 up to kFirstBatch.
void Window1::_CreateControls0() { BuildRows(*this, 0, kFirstBatch); }

// Builds the rows from kFirstBatch to the end, which reach the last row however many rows there
// are.
void Window1::_CreateControls1() { BuildRows(*this, kFirstBatch, Designs().size()); }
