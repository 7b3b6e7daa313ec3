// Icons of a few fixed sizes, the set a taskbar or dock picks from: each size
// is a picture already drawn, or a PNG file read only when that size is first
// asked for.
#pragma once

#include <QIcon>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

namespace rt {

// The sizes, largest first, that the application's icons are handed over in.
const QList<int>& IconSizes();

// `tile` scaled smoothly to every size of IconSizes.
QIcon IconFromTile(const QImage& tile);

// One PNG file per size (`files` paired with `sizes`), none read yet.
QIcon IconFromFiles(const QList<QString>& files, const QList<QSize>& sizes);

}  // namespace rt
