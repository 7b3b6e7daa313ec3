// The runtime's side of the first frame: hand-overs that go after the
// program's own steps.
#pragma once

#include "internal/runtime_only.h"

#include <functional>

namespace rt {

// True while the event loop runs and the first frame is not out yet.
bool FirstFrameDue();

// Runs `handOver` after the first frame and after every step of
// AfterFirstFrame that was waiting for it; at once where nothing waits.
void AfterFirstFrameSteps(std::function<void()> handOver);

}  // namespace rt
