#include "runtime/timer.h"

#include <QTimer>
#include <algorithm>

#include "runtime/handlers.h"

namespace rt {

Timer::Timer(rt::Window& window) : Control(window), timer_(std::make_unique<QTimer>()) {
  QObject::connect(timer_.get(), &QTimer::timeout, [this] { Tick(); });
}

Timer::~Timer() = default;

void Timer::Mode(Int64 v) {
  mode_ = v;
  Restart();
}

void Timer::Period(Int64 v) {
  period_ = v;
  Restart();
}

void Timer::Tick() {
  if (InHandler()) return;
  if (mode_ == 1) Mode(0);
  RunHandler([this] {
    if (Action) Action(*this);
  });
}

void Timer::Restart() {
  timer_->stop();
  if (mode_ == 0) return;
  timer_->setSingleShot(mode_ == 1);
  timer_->start(int(std::clamp<Int64>(period_, 1, 24 * 3600 * 1000)));
}

const PropertyTable& Timer::Table() {
  static const PropertyTable table(&Control::Table(), {
      Prop<Timer, Int64>("Mode", PropType::Int64, &Timer::Mode, &Timer::Mode),
      Prop<Timer, Int64>("Period", PropType::Int64, &Timer::Period, &Timer::Period),
  });
  return table;
}

}  // namespace rt
