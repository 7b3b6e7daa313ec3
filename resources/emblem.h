// The program's emblem, a calendar page, at any size: the small icon sizes
// are drawn on their own pixel grid, the others smooth.
#pragma once

#include <QImage>

QImage drawIcon(int side);
