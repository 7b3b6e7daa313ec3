// Colour conversion between the runtime's 0xAARRGGBB (alpha 0 opaque) and Qt.
#pragma once

#include <QColor>
#include <QPalette>

#include "basics.h"

namespace rt {

inline QColor ToQColor(Color c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c), 255 - AlphaOf(c)); }

// The palette of a window with a colour of its own: that colour, and the
// designed text colour (black) for the captions drawn on it, whatever the
// desktop's theme. Styles draw captions in WindowText (Fusion) or Text
// (Adwaita); Base is the face of check box and radio indicators, whose marks
// are drawn in Text, so it turns light with it. A disabled caption is greyed
// towards the background. Push buttons keep the theme's face and text, but
// not its dimmer text of an inactive window: a dark theme's (Adwaita-Dark's)
// is a grey of under 4.5:1 on the face, and the captions around the buttons
// stay black whether the window is active or not.
inline QPalette OwnColourPalette(Color back) {
  const QColor window = ToQColor(back);
  const QColor greyed(window.red() / 2, window.green() / 2, window.blue() / 2);
  QPalette palette;
  palette.setColor(QPalette::Window, window);
  palette.setColor(QPalette::Base, Qt::white);
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text}) {
    palette.setColor(role, Qt::black);
    palette.setColor(QPalette::Disabled, role, greyed);
  }
  palette.setColor(QPalette::Inactive, QPalette::ButtonText, palette.color(QPalette::Active, QPalette::ButtonText));
  return palette;
}

}  // namespace rt
