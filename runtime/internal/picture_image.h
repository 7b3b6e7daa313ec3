// The image behind a Picture, for the runtime's own painting code.
#pragma once

#include <QImage>

#include <filesystem>
#include <optional>

#include "picture.h"

namespace rt {

// The image behind a picture: a QImage that the public header can name
// without Qt. A picture read from the pictures folder may also know the same
// picture drawn at twice its size, which screens with a device pixel ratio
// above 1 show instead.
class PictureImage : public QImage {
 public:
  using QImage::QImage;
  PictureImage& operator=(const QImage& image) {
    QImage::operator=(image);
    sharper_.reset();
    return *this;
  }

  // The file of the same picture at twice the size; read when the picture
  // is first shown on a device whose pixel ratio is above 1.
  void SharperFile(std::filesystem::path file);
  // What to paint on a device of pixel ratio `ratio`: above 1 the picture
  // at twice the size (its device pixel ratio 2), as long as the picture's
  // pixels are still those it was read with; else the picture itself.
  QImage ToShow(double ratio) const;

 private:
  struct Sharper {
    std::filesystem::path file;
    qint64 pixels;                // the picture's cacheKey when it was read
    std::optional<QImage> image;  // once read: null when it could not be
  };
  mutable std::optional<Sharper> sharper_;
};

// Format_ARGB32_Premultiplied, or a null image for a picture of no size.
PictureImage& ImageOf(Picture& picture);
const PictureImage& ImageOf(const Picture& picture);

// A picture holding (a copy of) the image, converted to the pictures' format.
Ref<Picture> PictureFromImage(QImage image);

}  // namespace rt
