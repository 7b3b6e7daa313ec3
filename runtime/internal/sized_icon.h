// Icons of a few fixed sizes, the set a taskbar or dock picks from: each size
// is a picture already drawn, or a PNG file read only when a size is first
// asked for.
#pragma once

#include <QIcon>
#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

#include <memory>
#include <vector>

namespace rt {

// The sizes, largest first, that the application's icons are handed over in.
const QList<int>& IconSizes();

// A drawing's icon: the drawing scaled smoothly to every size of IconSizes.
// The sizes are kept from one drawing to the next, so that where the
// drawing changed in part, only that part is scaled again, in place.
class TileIcon {
 public:
  struct State;

  TileIcon();
  // Notes that `area` of the drawing changed since the last Make.
  void Changed(const QRect& area);
  // Scales `tile`, the drawing as it is now, into the sizes.
  void Make(const QImage& tile);
  // The sizes as the last Make left them, largest first: straight ARGB32
  // where the drawing was known opaque, else premultiplied.
  const std::vector<QImage>& Sizes() const;
  // An icon showing the sizes as they are when it is asked for a pixmap.
  QIcon Icon() const;

 private:
  std::shared_ptr<State> state_;
};

// One PNG file per size (`files` paired with `sizes`), none read yet.
QIcon IconFromFiles(const QList<QString>& files, const QList<QSize>& sizes);

}  // namespace rt
