// The stored design of the program's windows and controls, written once as
// property records. Each kind of control carries its keys in its own fixed
// order; a design gives the values that differ from the kind's common ones.
#pragma once

#include <optional>
#include <string>

#include "basics.h"
#include "control.h"

namespace design {

// Both windows' caption of the transparency slider: "透明度", nine ideographic
// spaces and "%"; the percent text sits in the gap.
inline constexpr char kTransparencyCaption[] = "透明度　　　　　　　　　%";

using rt::Int64;

enum class Kind { Canvas, Label, Timer, Slider, PushButton, CheckBox, RadioButton, BevelButton };

struct Control {
  Kind kind;
  std::string name{};
  Int64 index = rt::kNoIndex;
  Int64 left = 0, top = 0, width = 0, height = 0;
  Int64 tab_index = 0;
  std::string text{};           // a label's Text, a button's Caption
  float text_size = 12;         // pixels, in the font "Osaka"
  bool bold = false;
  rt::Color text_color = 0;     // black
  Int64 text_align = 0;         // 0 ordinary, 2 right
  std::string help_tag{};
  bool visible = true;
  std::optional<bool> enabled{};    // the kind's own when unset
  std::optional<bool> transparent{};  // the kind's own when unset
  bool value = false;               // check box, radio button
  bool is_default = false;          // push button
  std::string initial_parent{};
  // Slider: Value, Minimum, Maximum, LineStep, PageStep.
  Int64 slider_value = 0, minimum = 0, maximum = 100, line_step = 1, page_step = 20;
  // Timer: Mode, Period (ms).
  Int64 mode = 0, period = 0;
};

struct Window {
  Int64 width, height;
  std::string title;
  bool maximize_button;
  Int64 placement;
  bool has_back_color;
};

std::string Record(const Control& control);
std::string Record(const Window& window);

}  // namespace design
