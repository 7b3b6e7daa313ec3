/*
 * Drives a Timer control from a QTimer: setting Mode or Period restarts it, and each timeout calls
 * Tick, which runs Action through RunHandler.
 */
#include "timer.h"

#include <QTimer>
#include <algorithm>

#include "handlers.h"

namespace rt {

struct Timer::Ticker {
  QTimer timer;
};

Timer::Timer(rt::Window& window) : Control(window), ticker_(std::make_unique<Ticker>()) {
  QObject::connect(&ticker_->timer, &QTimer::timeout, [this] { Tick(); });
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
  // A one-shot timer switches itself off before its Action, so Mode reads 0 inside it and the
  // Action can rearm it.
  if (mode_ == 1) Mode(0);
  RunHandler([this] {
    if (Action) Action(*this);
  });
}

void Timer::Restart() {
  ticker_->timer.stop();
  if (mode_ == 0) return;
  ticker_->timer.setSingleShot(mode_ == 1);
  ticker_->timer.start(int(std::clamp<Int64>(period_, 1, 24 * 3600 * 1000)));
}

const PropertyTable& Timer::Table() {
  static const PropertyTable table(&Control::Table(), {
      Prop<Timer, Int64>("Mode", PropType::Int64, &Timer::Mode, &Timer::Mode),
      Prop<Timer, Int64>("Period", PropType::Int64, &Timer::Period, &Timer::Period),
  });
  return table;
}

}  // namespace rt
