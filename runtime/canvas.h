// A canvas: a rectangle that shows its backdrop picture; the calendar's
// picture buttons are canvases.
#pragma once

#include "control.h"

namespace rt {

class Picture;

class Canvas : public RectControl {
 public:
  explicit Canvas(rt::Window& window);
  std::string ClassName() const override { return "Canvas"; }

  // Drawn at the canvas's top-left at its own size; nil shows nothing.
  Ref<Picture> Backdrop() const { return backdrop_; }
  void Backdrop(Ref<Picture> picture);

  bool RoutesMouse() const override { return true; }

  static const PropertyTable& Table();
  const PropertyTable& Properties() const override { return Table(); }

 private:
  Ref<Picture> backdrop_;
  long long shown_pixels_ = 0;  // the backdrop's pixels when it was set, by their cache key
};

}  // namespace rt
