// Colour conversion between the runtime's 0xAARRGGBB (alpha 0 opaque) and Qt.
#pragma once

#include <QColor>

#include "runtime/basics.h"

namespace rt {

inline QColor ToQColor(Color c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c), 255 - AlphaOf(c)); }

inline Color FromQColor(const QColor& c) {
  return (Color(255 - c.alpha()) << 24) | RGB(c.red(), c.green(), c.blue());
}

}  // namespace rt
