// Icons of a few fixed sizes, the set a taskbar or dock picks from: each size
// is a picture already drawn, or a PNG file read only when a size is first
// asked for.
#pragma once

#include <QIcon>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>

#include <vector>

namespace rt {

// The sizes, largest first, that the application's icons are handed over in.
const QList<int>& IconSizes();

// A drawing's icon: the drawing scaled smoothly to every size of IconSizes.
// The sizes made last are kept, so that where the drawing changed in part,
// only that part is scaled again.
class TileIcon {
 public:
  // Notes that `area` of the drawing changed since the last Make.
  void Changed(const QRect& area);
  // The icon of `tile`, the drawing as it is now.
  QIcon Make(const QImage& tile);

 private:
  QRect changed_;
  std::vector<QPixmap> made_;  // IconSizes' pixmaps of the last Make
  QSize madeFrom_;
  QImage::Format madeFormat_ = QImage::Format_Invalid;
  bool madeOpaque_ = false;
};

// One PNG file per size (`files` paired with `sizes`), none read yet.
QIcon IconFromFiles(const QList<QString>& files, const QList<QSize>& sizes);

}  // namespace rt
