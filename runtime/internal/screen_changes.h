// Screens come and go while the program runs (a monitor unplugged, a laptop's
// lid closed, a new resolution): every open window hears of it through its
// Event_ScreensChanged, as a handler, once the platform has told all of it.
#pragma once

#include "internal/runtime_only.h"

namespace rt {

void WatchScreenChanges();

}  // namespace rt
