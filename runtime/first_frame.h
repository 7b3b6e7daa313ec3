// Work that may wait until the program's first window is on screen.
#pragma once

#include <functional>

namespace rt {

// Runs `step` as a handler once the program's first window has been exposed
// and painted, after the steps asked for before it. It runs at once where
// nothing waits: outside the event loop (tests, start-up code before it) or
// after that frame. A window that is not exposed (started minimised, on
// another desktop) holds nothing back for long.
void AfterFirstFrame(std::function<void()> step);

}  // namespace rt
