// What the runtime knows of an image's opacity without reading its pixels.
#pragma once

#include <QImage>

namespace rt {

// True when `image`, as it is now, was filled whole with an opaque colour by
// Graphics and has only been drawn on by Graphics since: drawing over opaque
// pixels leaves them opaque. False says nothing.
bool KnownOpaque(const QImage& image);

}  // namespace rt
