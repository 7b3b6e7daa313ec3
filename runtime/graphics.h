// Drawing into a picture. Coordinates are the picture's pixels, (0, 0) at the
// top left; text sizes are pixel sizes.
#pragma once

#include <string>

#include "basics.h"
#include "ref.h"

namespace rt {

class Picture;

class Graphics {
 public:
  // A size or source size passed as OwnSize means the picture's own.
  static constexpr Int64 OwnSize = -10000;

  explicit Graphics(Picture& target) : target_(target) {}
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  Color ForeColor() const { return foreColor_; }
  void ForeColor(Color c) { foreColor_ = c; }
  std::string TextFont() const { return textFont_; }
  void TextFont(const std::string& family) { textFont_ = family; }
  float TextSize() const { return textSize_; }  // pixels; 0 = the font's default
  void TextSize(float pixels) { textSize_ = pixels; }
  bool Bold() const { return bold_; }
  void Bold(bool on) { bold_ = on; }
  bool Underline() const { return underline_; }
  void Underline(bool on) { underline_ = on; }

  // Fills the rectangle with ForeColor, blending by its alpha.
  void FillRect(Int64 x, Int64 y, Int64 w, Int64 h);

  // UTF-8 text whose first line's baseline starts at (x, y). "\r" (also "\r\n"
  // and "\n") starts a new line one line spacing lower. A wrapWidth above 0
  // wraps lines at that width, or with `condense` cuts each to it with "...".
  void DrawString(const std::string& text, double x, double y, double wrapWidth = 0,
                  bool condense = false);

  // Draws the source rectangle (sx, sy, sw, sh) of `picture`, scaled to the
  // destination (x, y, w, h). An omitted source size is the picture's own; an
  // omitted destination size is the source's, so nothing is scaled.
  void DrawPicture(const Picture& picture, Int64 x, Int64 y, Int64 w = OwnSize,
                   Int64 h = OwnSize, Int64 sx = 0, Int64 sy = 0, Int64 sw = OwnSize,
                   Int64 sh = OwnSize);
  // The same; a nil picture draws nothing.
  void DrawPicture(const Ref<Picture>& picture, Int64 x, Int64 y, Int64 w = OwnSize,
                   Int64 h = OwnSize, Int64 sx = 0, Int64 sy = 0, Int64 sw = OwnSize,
                   Int64 sh = OwnSize);

 private:
  Picture& target_;
  Color foreColor_ = 0x000000;  // opaque black
  std::string textFont_ = "System";
  float textSize_ = 0;
  bool bold_ = false;
  bool underline_ = false;
};

}  // namespace rt
