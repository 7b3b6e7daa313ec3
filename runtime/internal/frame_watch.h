// A window manager frames a shown window some moments after the show, and
// frames it anew when it restarts or changes its theme: the window hears of
// each change of its frame through Event_FrameChanged, as a handler.
#pragma once

#include "internal/runtime_only.h"

namespace rt {

class Window;

// Watches the window's platform window from its first show on, for as long
// as the window's widget lives.
void WatchFrame(Window& window);

}  // namespace rt
