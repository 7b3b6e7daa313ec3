// The image behind a Picture, for the runtime's own painting code.
#pragma once

#include <QImage>

#include "picture.h"

namespace rt {

// The image behind a picture: a QImage that the public header can name
// without Qt.
class PictureImage : public QImage {
 public:
  using QImage::QImage;
  PictureImage& operator=(const QImage& image) {
    QImage::operator=(image);
    return *this;
  }
};

// Format_ARGB32_Premultiplied, or a null image for a picture of no size.
PictureImage& ImageOf(Picture& picture);
const PictureImage& ImageOf(const Picture& picture);

// A picture holding (a copy of) the image, converted to the pictures' format.
Ref<Picture> PictureFromImage(QImage image);

}  // namespace rt
