// Which of the screens a window is on. The screens need not stand at the
// origin: the main one may have another to its left or above it.
#pragma once

#include "screen.h"
#include "window.h"

// A place on the desktop, in window pixels.
struct Area {
  rt::Int64 left, top, width, height;
};

// The window's content area, as Left, Top, Width and Height give it.
Area ContentOf(const rt::Window& window);

// The screen an area is on: the one it overlaps most (the first of them when
// several overlap it alike), or the main screen when it overlaps none; nil
// when there is no screen at all.
rt::Ref<rt::ScreenInfo> ScreenUnder(const Area& area);
