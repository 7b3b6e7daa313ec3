// Where a picture was drawn on: the runtime scales again only that part of a
// picture it has already scaled once (the Dock tile's icon sizes).
#pragma once

#include <QRect>

#include "graphics.h"

namespace rt {

// The bounds, within the picture, of all that `graphics` drew since the last
// call (a text counts as the whole picture); empty when nothing was drawn.
QRect TakeDrawnArea(Graphics& graphics);

}  // namespace rt
