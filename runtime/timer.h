// A timer control: runs its Action on the event loop, once (mode 1) or every
// Period milliseconds (mode 2); mode 0 is off.
#pragma once

#include <functional>
#include <memory>

#include "control.h"

namespace rt {

class Timer : public Control {
 public:
  explicit Timer(rt::Window& window);
  ~Timer() override;
  std::string ClassName() const override { return "Timer"; }

  std::function<void(Timer&)> Action;

  Int64 Mode() const { return mode_; }
  void Mode(Int64 v);
  Int64 Period() const { return period_; }
  void Period(Int64 v);

  // One tick, as the event loop delivers it. A tick that comes while another
  // handler is running (inside a modal dialog's loop) is skipped, so that
  // handlers never interleave; the next tick runs as usual.
  void Tick();

  static const PropertyTable& Table();
  const PropertyTable& Properties() const override { return Table(); }

 private:
  void Restart();
  struct Ticker;  // the platform timer
  std::unique_ptr<Ticker> ticker_;
  Int64 mode_ = 0, period_ = 1000;
};

}  // namespace rt
