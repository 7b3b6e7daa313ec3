// A horizontal slider. Its value stays within Minimum..Maximum; setting it in
// code runs ValueChanged at once, inside the assignment, when it changes.
#pragma once

#include <functional>

#include "control.h"

namespace rt {

class Slider : public RectControl {
 public:
  explicit Slider(rt::Window& window);
  std::string ClassName() const override { return "Slider"; }

  std::function<void(Slider&)> ValueChanged;

  Int64 Value() const { return value_; }
  void Value(Int64 v);
  Int64 Minimum() const { return minimum_; }
  void Minimum(Int64 v);
  Int64 Maximum() const { return maximum_; }
  void Maximum(Int64 v);
  Int64 LineStep() const { return line_step_; }
  void LineStep(Int64 v);
  Int64 PageStep() const { return page_step_; }
  void PageStep(Int64 v);
  // False: the value changes when the user lets go of the knob, not while dragging.
  bool LiveScroll() const { return live_scroll_; }
  void LiveScroll(bool v);

  static const PropertyTable& Table();
  const PropertyTable& Properties() const override { return Table(); }

 private:
  void Sync();
  Int64 value_ = 0, minimum_ = 0, maximum_ = 100, line_step_ = 1, page_step_ = 20;
  bool live_scroll_ = false;
};

}  // namespace rt
