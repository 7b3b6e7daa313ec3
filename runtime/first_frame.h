// Work that may wait until the program's first window is on screen.
#pragma once

#include <functional>

namespace rt {

// Runs `step` once the first frame of the program's first window has been
// painted, as a handler. It runs at once where nothing waits: outside the
// event loop (tests, start-up code before it) or after that frame. A window
// that never shows (placed off every screen) holds nothing back for long.
// Steps run in the order they were asked for.
void AfterFirstFrame(std::function<void()> step);

// For tests: start again as before the first frame.
void WaitForFirstFrameAgain();

}  // namespace rt
