// The attached screens, in window pixels (the same units as a window's Left,
// Top, Width and Height).
#pragma once

#include "basics.h"
#include "ref.h"

namespace rt {

struct ScreenRect {
  Int64 left, top, width, height;
};

// A screen's rectangle as it was when Screen() was asked.
class ScreenInfo {
 public:
  explicit ScreenInfo(ScreenRect r) : r_(r) {}
  Int64 Left() const { return r_.left; }
  Int64 Top() const { return r_.top; }
  Int64 Width() const { return r_.width; }
  Int64 Height() const { return r_.height; }

 private:
  ScreenRect r_;
};

// Screen 0 is the main screen; nil for an index outside 0 .. ScreenCount() - 1.
Ref<ScreenInfo> Screen(Int64 index);
Int64 ScreenCount();

}  // namespace rt
