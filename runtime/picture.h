// Pictures: 32-bit images that the program draws into and shows.
#pragma once

#include <memory>
#include <string>

#include "basics.h"
#include "ref.h"

namespace rt {

class Graphics;
class PictureImage;  // the platform image: internal/picture_image.h

class Picture {
 public:
  // Depth 32 is ARGB and starts fully transparent; any other depth gives an
  // opaque picture that starts white.
  Picture(Int64 width, Int64 height, Int64 depth = 32);
  ~Picture();
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  Int64 Width() const;
  Int64 Height() const;

  // The drawing context of this picture, the same object at every call.
  rt::Graphics& Graphics() { return *graphics_; }

  // The PNG file `fileName` (e.g. "BakYea.png") of the program's pictures
  // folder, read afresh at each call; nil when it cannot be read.
  static Ref<Picture> _OpenFromApp(const std::string& fileName);

 private:
  friend PictureImage& ImageOf(Picture&);
  friend const PictureImage& ImageOf(const Picture&);

  std::unique_ptr<PictureImage> image_;
  std::unique_ptr<rt::Graphics> graphics_;
};

// The program's pictures folder: "pictures" beside the executable, else
// ../share/tarv/pictures from it; "" when neither exists.
std::string PictureFolder();

}  // namespace rt
