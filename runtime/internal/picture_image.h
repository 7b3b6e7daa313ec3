// The image behind a Picture, for the runtime's own painting code.
#pragma once

#include <QImage>

#include "runtime/picture.h"

namespace rt {

// Format_ARGB32_Premultiplied, or a null image for a picture of no size.
QImage& ImageOf(Picture& picture);
const QImage& ImageOf(const Picture& picture);

// A picture holding (a copy of) the image, converted to the pictures' format.
Ref<Picture> PictureFromImage(QImage image);

}  // namespace rt
