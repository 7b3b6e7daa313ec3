// The settings window as designed: its record and eleven controls in
// creation order, which is also the tab order.
#include <vector>

#include "design_build.h"
#include "window2.h"

namespace {

using design::Kind;

// The eleven rows are built once, on the first call, and kept for the program's life. Records()
// and MemberRecord reach rows by position, so this order is also the order of their records and of
// creation.
const std::vector<design::Control>& Designs() {
  static const std::vector<design::Control> rows = {
      {.kind = Kind::Slider, .name = "Slider1", .left = 108, .top = 48, .width = 174, .height = 18, .tab_index = 0,
       .slider_value = 100, .minimum = 50, .maximum = 100, .line_step = 1, .page_step = 20},
      {.kind = Kind::Label, .name = "StaticText1", .index = 0, .left = 8, .top = 44, .width = 92, .height = 20,
       .tab_index = 1, .text = design::kTransparencyCaption},
      {.kind = Kind::Label, .name = "TransText", .left = 43, .top = 46, .width = 27, .height = 15, .tab_index = 0,
       .text = "100", .text_align = 2, .initial_parent = "StaticText1$0"},
      {.kind = Kind::PushButton, .name = "PushButton1", .left = 20, .top = 10, .width = 78, .height = 22,
       .tab_index = 2, .text = "背景色変更"},
      {.kind = Kind::CheckBox, .name = "CheckBox1", .left = 8, .top = 78, .width = 96, .height = 20, .tab_index = 3,
       .text = "Dockアイコン"},
      {.kind = Kind::RadioButton, .name = "RadioButton1", .index = 0, .left = 105, .top = 78, .width = 67,
       .height = 20, .tab_index = 4, .text = "一か月", .value = true},
      {.kind = Kind::RadioButton, .name = "RadioButton1", .index = 1, .left = 174, .top = 78, .width = 80,
       .height = 20, .tab_index = 5, .text = "月日(曜日)"},
      {.kind = Kind::RadioButton, .name = "RadioButton1", .index = 2, .left = 105, .top = 101, .width = 67,
       .height = 20, .tab_index = 6, .text = "日"},
      {.kind = Kind::RadioButton, .name = "RadioButton1", .index = 3, .left = 174, .top = 101, .width = 80,
       .height = 20, .tab_index = 7, .text = "曜日"},
      {.kind = Kind::PushButton, .name = "PushButton3", .left = 79, .top = 133, .width = 69, .height = 20,
       .tab_index = 8, .text = "設定保存"},
      {.kind = Kind::PushButton, .name = "PushButton2", .left = 225, .top = 133, .width = 57, .height = 20,
       .tab_index = 9, .text = "閉じる", .is_default = true},
  };
  return rows;
}

const std::vector<std::string>& Records() {
  // Each record is made once from its row and pushed in the same order, so Records()[i] is always
  // the record of Designs()[i]. Callers pair the two vectors by that index.
  static const std::vector<std::string> records = [] {
    std::vector<std::string> r;
    for (const design::Control& c : Designs()) r.push_back(design::Record(c));
    return r;
  }();
  return records;
}

}  // namespace

// The window's own record, built on the first call and kept; Layout applies it.
const std::string& Window2Record() {
  static const std::string record = design::Record(design::Window{
      .width = 302, .height = 173, .title = "設定", .maximize_button = true, .placement = 3, .has_back_color = false});
  return record;
}

// Gives the record of the first row whose name matches and whose index is 0, which is the record a
// new member of that set is built from. A name with no such row gets a reference to one empty
// string shared by every such call.
const std::string& Window2::MemberRecord(const std::string& setName) {
  for (std::size_t i = 0; i < Designs().size(); ++i)
    if (Designs()[i].name == setName && Designs()[i].index == 0) return Records()[i];
  static const std::string none;
  return none;
}

// Sets only the window's own properties from its record. The controls are added by CreateControls.
void Window2::Layout() { rt::_SetProperties(*this, Window2Record()); }

void Window2::CreateControls() { _CreateControls0(); }

void Window2::_CreateControls0() {
  // Builds the controls in row order, each with the record at the same position. Creation order is
  // therefore the order of Designs().
  for (std::size_t i = 0; i < Designs().size(); ++i) design::Build(*this, Designs()[i], Records()[i]);
}
