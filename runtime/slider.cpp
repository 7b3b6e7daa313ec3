/*
 * Keeps the slider's value, range, steps and tracking in fields of its own and copies them into a
 * QSlider through Sync after each change. The widget's valueChanged comes back through Value, so
 * moves by the user and assignments in code share the same clamping and ValueChanged event.
 */
#include "slider.h"

#include <QSignalBlocker>
#include <QSlider>
#include <algorithm>

#include "handlers.h"
#include "internal/control_widget.h"

namespace rt {

Slider::Slider(rt::Window& window) : RectControl(window) {
  auto* slider = new QSlider(Qt::Horizontal, Parent());
  QObject::connect(slider, &QSlider::valueChanged, [this](int v) {
    // If Value returns early because the value is unchanged, the widget may still show an
    // unclamped number; this Sync puts it back to value_.
    RunHandler([this, v] { Value(v); });
    Sync();
  });
  SetWidget(slider);
  Sync();
}

void Slider::Value(Int64 v) {
  // The upper bound is never below Minimum, so std::clamp never gets an inverted range: with
  // Minimum 10 and Maximum 5, Value(7) becomes 10.
  v = std::clamp(v, minimum_, std::max(minimum_, maximum_));
  if (v == value_) return;
  value_ = v;
  Sync();
  // The widget is updated before the handler runs, so the handler sees both agree.
  if (ValueChanged) ValueChanged(*this);
}

void Slider::Minimum(Int64 v) {
  minimum_ = v;
  // Moving a bound pulls the value inside it without running ValueChanged.
  value_ = std::max(value_, minimum_);
  Sync();
}

void Slider::Maximum(Int64 v) {
  maximum_ = v;
  value_ = std::min(value_, std::max(minimum_, maximum_));
  Sync();
}

void Slider::LineStep(Int64 v) {
  line_step_ = v;
  Sync();
}

void Slider::PageStep(Int64 v) {
  page_step_ = v;
  Sync();
}

void Slider::LiveScroll(bool v) {
  live_scroll_ = v;
  Sync();
}

void Slider::Sync() {
  auto* slider = Widget<QSlider>();
  if (!slider) return;
  // Blocks valueChanged while copying, so setRange and setValue do not call back into Value.
  QSignalBlocker quiet(slider);
  slider->setRange(int(minimum_), int(maximum_));
  slider->setValue(int(value_));
  slider->setSingleStep(int(line_step_));
  slider->setPageStep(int(page_step_));
  slider->setTracking(live_scroll_);
}

const PropertyTable& Slider::Table() {
  using S = Slider;
  static const PropertyTable table(&RectControl::Table(), {
      Prop<S, Int64>("Value", PropType::Int64, &S::Value, &S::Value),
      Prop<S, Int64>("Minimum", PropType::Int64, &S::Minimum, &S::Minimum),
      Prop<S, Int64>("Maximum", PropType::Int64, &S::Maximum, &S::Maximum),
      Prop<S, Int64>("LineStep", PropType::Int64, &S::LineStep, &S::LineStep),
      Prop<S, Int64>("PageStep", PropType::Int64, &S::PageStep, &S::PageStep),
      Prop<S, bool>("LiveScroll", PropType::Boolean, &S::LiveScroll, &S::LiveScroll),
      StoredProp("TickStyle", PropType::Int64),
  });
  return table;
}

}  // namespace rt
