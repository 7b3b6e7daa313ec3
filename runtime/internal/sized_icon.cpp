#include "sized_icon.h"

#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>

#include <memory>
#include <utility>
#include <vector>

namespace rt {
namespace {

struct Entry {
  QSize size;
  QString file;    // read at the first use when there is no pixmap yet
  QPixmap pixmap;  // null when the file could not be read
  bool read = false;
};

bool Covers(const Entry& e, const QSize& wanted) {
  return e.size.width() >= wanted.width() && e.size.height() >= wanted.height();
}

qint64 Area(const Entry& e) { return qint64(e.size.width()) * e.size.height(); }

// Qt's own pixmap icon engine reads every file when it is added (probing
// each image plug-in on the way) and keeps each pixmap it hands out in the
// global pixmap cache, where each replaced Dock icon would linger: memory
// that grows at every change of day. This one reads a file at its first
// use, as PNG, and caches nothing outside itself.
class SizedIconEngine : public QIconEngine {
 public:
  explicit SizedIconEngine(std::vector<Entry> entries)
      : entries_(std::make_shared<std::vector<Entry>>(std::move(entries))) {}

  QIconEngine* clone() const override { return new SizedIconEngine(*this); }
  QString key() const override { return QStringLiteral("SizedIconEngine"); }
  bool isNull() override { return entries_->empty(); }

  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    QList<QSize> sizes;
    for (const Entry& e : *entries_) sizes << e.size;
    return sizes;
  }

  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    const Entry* e = BestFor(size);
    return e ? e->size.scaled(size, Qt::KeepAspectRatio).boundedTo(e->size) : QSize();
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
    Entry* e = BestFor(size);
    if (!e) return {};
    const QPixmap& p = Load(*e);
    if (p.isNull() || p.size() == size) return p;
    return p.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  }

  // A taskbar picks from the sizes in device pixels, whatever the screen's
  // scale: asked for a size at a scale, the icon gives that size itself, not
  // one enlarged by the scale.
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
    return pixmap(scale > 0 ? size / scale : size, mode, state);
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
  }

 private:
  // The smallest size that covers the wanted one, else the largest there is.
  Entry* BestFor(const QSize& wanted) const {
    Entry* smallestCovering = nullptr;
    Entry* largest = nullptr;
    for (Entry& e : *entries_) {
      if (Covers(e, wanted) && (!smallestCovering || Area(e) < Area(*smallestCovering))) smallestCovering = &e;
      if (!largest || Area(e) > Area(*largest)) largest = &e;
    }
    return smallestCovering ? smallestCovering : largest;
  }

  static const QPixmap& Load(Entry& e) {
    if (!e.read && !e.file.isEmpty()) {
      e.read = true;
      QImageReader reader(e.file, "png");
      reader.setAutoDetectImageFormat(false);  // PNG only: no plug-in is asked
      const QImage image = reader.read();
      if (!image.isNull()) e.pixmap = QPixmap::fromImage(image);
    }
    return e.pixmap;
  }

  // Shared by the copies Qt makes of an icon, so a file is read once.
  std::shared_ptr<std::vector<Entry>> entries_;
};

}  // namespace

const QList<int>& IconSizes() {
  static const QList<int> sizes{256, 128, 64, 48, 32, 24, 16};
  return sizes;
}

QIcon IconFromTile(const QImage& tile) {
  // Each size is scaled from the next larger power of two: halving keeps the
  // smooth scaling's averaging sharp, at a fraction of the work of scaling
  // every size from the whole tile.
  std::vector<Entry> entries;
  QImage source = tile;
  for (int size : IconSizes()) {
    QImage image = source.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if ((size & (size - 1)) == 0) source = image;
    entries.push_back({image.size(), QString(), QPixmap::fromImage(std::move(image)), true});
  }
  return QIcon(new SizedIconEngine(std::move(entries)));
}

QIcon IconFromFiles(const QList<QString>& files, const QList<QSize>& sizes) {
  std::vector<Entry> entries;
  for (qsizetype i = 0; i < files.size() && i < sizes.size(); ++i) entries.push_back({sizes[i], files[i], {}, false});
  return QIcon(new SizedIconEngine(std::move(entries)));
}

}  // namespace rt
