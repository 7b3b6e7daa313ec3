#include "sized_icon.h"

#include "opaque_images.h"

#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>

#ifdef __SSE2__
#include <emmintrin.h>
#include <immintrin.h>
#include <xmmintrin.h>
#endif

#include <memory>
#include <optional>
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

// An icon of a few sizes: a pixmap asked for is the smallest size that
// covers it, else the largest, scaled to it where it differs.
class FewSizesEngine : public QIconEngine {
 public:
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return Sizes(); }

  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    const QList<QSize> sizes = Sizes();
    const qsizetype i = BestFor(sizes, size);
    return i < 0 ? QSize() : sizes[i].scaled(size, Qt::KeepAspectRatio).boundedTo(sizes[i]);
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
    const qsizetype i = BestFor(Sizes(), size);
    if (i < 0) return {};
    const QPixmap p = PixmapAt(i);
    if (p.isNull() || p.size() == size) return p;
    return p.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
  }

 protected:
  virtual QList<QSize> Sizes() const = 0;
  virtual QPixmap PixmapAt(qsizetype index) = 0;

 private:
  static qsizetype BestFor(const QList<QSize>& sizes, const QSize& wanted) {
    const auto covers = [&](const QSize& s) { return s.width() >= wanted.width() && s.height() >= wanted.height(); };
    const auto area = [](const QSize& s) { return qint64(s.width()) * s.height(); };
    qsizetype best = -1;
    for (qsizetype i = 0; i < sizes.size(); ++i) {
      const QSize& s = sizes[i];
      if (best < 0 ||
          (covers(s) != covers(sizes[best]) ? covers(s) : (covers(s) ? area(s) < area(sizes[best]) : area(s) > area(sizes[best]))))
        best = i;
    }
    return best;
  }
};

// Qt's own pixmap icon engine reads every file when it is added (probing
// each image plug-in on the way) and keeps each pixmap it hands out in the
// global pixmap cache, where a replaced icon then lingers. This one reads a
// file at its first use, as PNG, and caches nothing outside itself.
class SizedIconEngine : public FewSizesEngine {
 public:
  explicit SizedIconEngine(std::vector<Entry> entries)
      : entries_(std::make_shared<std::vector<Entry>>(std::move(entries))) {}

  QIconEngine* clone() const override { return new SizedIconEngine(*this); }
  QString key() const override { return QStringLiteral("SizedIconEngine"); }
  bool isNull() override { return entries_->empty(); }

 protected:
  QList<QSize> Sizes() const override {
    QList<QSize> sizes;
    for (const Entry& e : *entries_) sizes << e.size;
    return sizes;
  }

  QPixmap PixmapAt(qsizetype index) override {
    Entry& e = (*entries_)[std::size_t(index)];
    if (!e.read && !e.file.isEmpty()) {
      e.read = true;
      QImageReader reader(e.file, "png");
      reader.setAutoDetectImageFormat(false);  // PNG only: no plug-in is asked
      const QImage image = reader.read();
      if (!image.isNull()) e.pixmap = QPixmap::fromImage(image);
    }
    return e.pixmap;
  }

 private:
  // Shared by the copies Qt makes of an icon, so a file is read once.
  std::shared_ptr<std::vector<Entry>> entries_;
};

#ifdef __SSE2__
// Eight pixels of a row at a time where the processor has AVX2, with the
// same roundings as the four at a time below. Returns the pixels done.
[[gnu::target("avx2")]] int HalvedRowAvx2(const quint32* upper, const quint32* lower, quint32* out, int width) {
  const __m256i one = _mm256_set1_epi8(1);
  int x = 0;
  for (; x + 8 <= width; x += 8) {
    const auto* up = reinterpret_cast<const __m256i*>(upper + 2 * x);
    const auto* low = reinterpret_cast<const __m256i*>(lower + 2 * x);
    const __m256 first = _mm256_castsi256_ps(_mm256_avg_epu8(_mm256_loadu_si256(up), _mm256_loadu_si256(low)));
    const __m256 second =
        _mm256_castsi256_ps(_mm256_avg_epu8(_mm256_loadu_si256(up + 1), _mm256_loadu_si256(low + 1)));
    // Shuffles stay within 128-bit lanes: the permute puts the halves back
    // in order.
    const __m256i even = _mm256_castps_si256(_mm256_shuffle_ps(first, second, _MM_SHUFFLE(2, 0, 2, 0)));
    const __m256i odd = _mm256_castps_si256(_mm256_shuffle_ps(first, second, _MM_SHUFFLE(3, 1, 3, 1)));
    const __m256i mean =
        _mm256_sub_epi8(_mm256_avg_epu8(even, odd), _mm256_and_si256(_mm256_xor_si256(even, odd), one));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x), _mm256_permute4x64_epi64(mean, _MM_SHUFFLE(3, 1, 2, 0)));
  }
  return x;
}

const bool hasAvx2 = [] {
  __builtin_cpu_init();  // may run before the library's own initialisation
  return __builtin_cpu_supports("avx2") != 0;
}();
#endif

// The pixels in `area` of `half`, each the mean of the 2 x 2 pixels of a
// 32-bit image (premultiplied or opaque) it covers: the smooth scaling to
// half the size, which most of the icon's sizes are, at a fraction of the
// general scaling's work.
void HalveInto(const QImage& source, QImage& half, const QRect& area) {
  const int left = area.left(), width = area.width();
  for (int y = area.top(); y <= area.bottom(); ++y) {
    const auto* upper = reinterpret_cast<const quint32*>(source.constScanLine(2 * y)) + 2 * left;
    const auto* lower = reinterpret_cast<const quint32*>(source.constScanLine(2 * y + 1)) + 2 * left;
    auto* out = reinterpret_cast<quint32*>(half.scanLine(y)) + left;
    int x = 0;
#ifdef __SSE2__
    // Four pixels at a time: the rows' mean rounded up, then the columns'
    // rounded down, so the two roundings offset each other.
    if (hasAvx2) x = HalvedRowAvx2(upper, lower, out, width);
    const __m128i one = _mm_set1_epi8(1);
    for (; x + 4 <= width; x += 4) {
      const auto* up = reinterpret_cast<const __m128i*>(upper + 2 * x);
      const auto* low = reinterpret_cast<const __m128i*>(lower + 2 * x);
      const __m128 first = _mm_castsi128_ps(_mm_avg_epu8(_mm_loadu_si128(up), _mm_loadu_si128(low)));
      const __m128 second = _mm_castsi128_ps(_mm_avg_epu8(_mm_loadu_si128(up + 1), _mm_loadu_si128(low + 1)));
      const __m128i even = _mm_castps_si128(_mm_shuffle_ps(first, second, _MM_SHUFFLE(2, 0, 2, 0)));
      const __m128i odd = _mm_castps_si128(_mm_shuffle_ps(first, second, _MM_SHUFFLE(3, 1, 3, 1)));
      const __m128i mean = _mm_sub_epi8(_mm_avg_epu8(even, odd), _mm_and_si128(_mm_xor_si128(even, odd), one));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), mean);
    }
#endif
    // The rest one at a time, rounded as above: a part scaled again must
    // give the pixels of the whole.
    for (; x < width; ++x) {
      quint32 pixel = 0;
      for (int shift = 0; shift < 32; shift += 8) {
        const auto channel = [shift](quint32 p) { return (p >> shift) & 0xff; };
        const quint32 even = (channel(upper[2 * x]) + channel(lower[2 * x]) + 1) / 2;
        const quint32 odd = (channel(upper[2 * x + 1]) + channel(lower[2 * x + 1]) + 1) / 2;
        pixel |= ((even + odd) / 2) << shift;
      }
      out[x] = pixel;
    }
  }
}

// A pixel's four 8-bit channels spread to 16 bits each, so that weighted sums
// of up to 16 x 255 add up without carrying into the next channel.
inline quint64 Spread(quint32 p) { return (p & 0x00ff00ffu) | (quint64(p & 0xff00ff00u) << 24); }
inline quint32 Gathered(quint64 sum) {
  const quint64 c = (sum + 0x0008000800080008ull) >> 4 & 0x00ff00ff00ff00ffull;  // sum / 16, rounded
  return quint32(c & 0x00ff00ffu) | quint32(c >> 24 & 0xff00ff00u);
}

// The pixels in `area` of `scaled`, a 32-bit image three quarters the size
// of `source` (whose sides are multiples of 4): each pixel is the mean of the
// source area it covers, 4/3 pixels a side. In each run of 3 pixels the
// source's 4 weigh (3, 1), (2, 2) and (1, 3), so runs are scaled apart and
// `area` is widened to whole runs.
void ThreeQuartersInto(const QImage& source, QImage& scaled, const QRect& area) {
  static constexpr quint64 kRowWeights[3][2] = {{3, 1}, {2, 2}, {1, 3}};
  const int left = area.left() / 3 * 3, right = std::min(scaled.width(), (area.right() / 3 + 1) * 3);
  for (int y = area.top(); y <= area.bottom(); ++y) {
    const int sy = y / 3 * 4 + y % 3;  // the first of the 2 source rows
    const quint64 upperWeight = kRowWeights[y % 3][0], lowerWeight = kRowWeights[y % 3][1];
    const auto* upper = reinterpret_cast<const quint32*>(source.constScanLine(sy)) + left / 3 * 4;
    const auto* lower = reinterpret_cast<const quint32*>(source.constScanLine(sy + 1)) + left / 3 * 4;
    auto* out = reinterpret_cast<quint32*>(scaled.scanLine(y)) + left;
    for (int x = left; x + 3 <= right; x += 3, upper += 4, lower += 4, out += 3) {
      quint64 column[4];  // the rows' weighted sum in each source column
      for (int i = 0; i < 4; ++i) column[i] = upperWeight * Spread(upper[i]) + lowerWeight * Spread(lower[i]);
      out[0] = Gathered(3 * column[0] + column[1]);
      out[1] = Gathered(2 * (column[1] + column[2]));
      out[2] = Gathered(column[2] + 3 * column[3]);
    }
  }
}

// The pixels of a half-size image that pixels in `area` of its source reach.
QRect HalfOf(const QRect& area) {
  if (area.isEmpty()) return {};
  return QRect(QPoint(area.left() / 2, area.top() / 2), QPoint(area.right() / 2, area.bottom() / 2));
}

// The same for a three-quarter-size image: whole runs of 3 pixels for each
// run of 4 that pixels in `area` of its source meet.
QRect ThreeQuartersOf(const QRect& area) {
  if (area.isEmpty()) return {};
  return QRect(QPoint(area.left() / 4 * 3, area.top() / 4 * 3), QPoint(area.right() / 4 * 3 + 2, area.bottom() / 4 * 3 + 2));
}

// The runtime's own scaling of a square 32-bit image to `size`, where it has
// one: each scaled pixel depends on a few source pixels alone, so a part of
// the source that changed is scaled again by itself.
struct OwnScaling {
  void (*into)(const QImage& source, QImage& scaled, const QRect& area);
  QRect (*areaOf)(const QRect& sourceArea);  // the scaled pixels a source area reaches
};

std::optional<OwnScaling> OwnScalingFor(const QImage& source, int size) {
  if (source.depth() != 32 || source.width() != source.height()) return std::nullopt;
  if (source.width() == 2 * size) return OwnScaling{HalveInto, HalfOf};
  if (source.width() * 3 == size * 4 && size % 3 == 0) return OwnScaling{ThreeQuartersInto, ThreeQuartersOf};
  return std::nullopt;
}

QImage ScaledTo(const QImage& source, int size) {
  if (const std::optional<OwnScaling> own = OwnScalingFor(source, size)) {
    QImage scaled(size, size, source.format());
    own->into(source, scaled, scaled.rect());
    return scaled;
  }
  if (source.format() == QImage::Format_ARGB32) {
    // An opaque size named straight ARGB32: scaled as the RGB32 it also is,
    // read in place, which Qt scales without an alpha channel to carry.
    const QImage opaque(source.constBits(), source.width(), source.height(), source.bytesPerLine(),
                        QImage::Format_RGB32);
    return opaque.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  return source.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

const QList<int>& IconSizes() {
  static const QList<int> sizes{256, 128, 64, 48, 32, 24, 16};
  return sizes;
}

// What a TileIcon holds: the sizes made last, shared with the icons it hands
// out, which read them when asked.
struct TileIcon::State {
  std::vector<QImage> sizes;  // IconSizes', each held here alone between Makes
  QRect changed;              // in the tile, since the last Make
  QSize madeFrom;
  QImage::Format madeFormat = QImage::Format_Invalid;
  bool madeOpaque = false;
};

namespace {

// The icon of a TileIcon: a pixmap is a copy of the size asked for, made when
// asked, so the sizes stay the TileIcon's own to draw on in place.
class TileIconEngine : public FewSizesEngine {
 public:
  explicit TileIconEngine(std::shared_ptr<const TileIcon::State> state) : state_(std::move(state)) {}

  QIconEngine* clone() const override { return new TileIconEngine(*this); }
  QString key() const override { return QStringLiteral("TileIconEngine"); }
  bool isNull() override { return state_->sizes.empty(); }

 protected:
  QList<QSize> Sizes() const override {
    QList<QSize> sizes;
    for (const QImage& image : state_->sizes) sizes << image.size();
    return sizes;
  }

  QPixmap PixmapAt(qsizetype index) override {
    return QPixmap::fromImage(state_->sizes[std::size_t(index)].copy(), Qt::NoOpaqueDetection | Qt::NoFormatConversion);
  }

 private:
  std::shared_ptr<const TileIcon::State> state_;
};

}  // namespace

TileIcon::TileIcon() : state_(std::make_shared<State>()) {}

void TileIcon::Changed(const QRect& area) { state_->changed |= area; }

const std::vector<QImage>& TileIcon::Sizes() const { return state_->sizes; }

QIcon TileIcon::Icon() const { return QIcon(new TileIconEngine(state_)); }

void TileIcon::Make(const QImage& tile) {
  State& s = *state_;
  // Each size is scaled from the next larger power of two, which keeps the
  // averaging of the smooth scaling close to the full picture's at a fraction
  // of the work of scaling every size from 512.
  // An opaque tile's premultiplied pixels are already the straight ARGB32
  // that the window system's icon property holds: named so, they go out
  // without a conversion or a search for transparency.
  const bool opaque = tile.format() == QImage::Format_ARGB32_Premultiplied && KnownOpaque(tile);
  // The sizes made last time stand where the tile has not changed since,
  // when the tile is alike: each size that halves the one above it is then
  // scaled again in the changed area alone, in place, to the pixels a whole
  // scaling gives.
  const bool patch = s.sizes.size() == std::size_t(IconSizes().size()) && tile.size() == s.madeFrom &&
                     tile.format() == s.madeFormat && opaque == s.madeOpaque;
  QRect changed = patch ? s.changed & tile.rect() : tile.rect();  // in the source's pixels
  s.changed = QRect();
  if (!patch) s.sizes.assign(IconSizes().size(), QImage());
  const QImage* source = &tile;
  for (qsizetype i = 0; i < IconSizes().size(); ++i) {
    const int size = IconSizes()[i];
    QImage& image = s.sizes[std::size_t(i)];
    QRect area;  // what changed in this size
    const std::optional<OwnScaling> own = OwnScalingFor(*source, size);
    const QRect part = own ? own->areaOf(changed) : QRect();
    if (patch && own && image.width() == size && part != QRect(0, 0, size, size)) {
      area = part;
      if (!area.isEmpty()) own->into(*source, image, area);
    } else if (!patch || !changed.isEmpty()) {
      image = ScaledTo(*source, size);
      if (opaque) image.reinterpretAsFormat(QImage::Format_ARGB32);
      area = image.rect();
    }
    if ((size & (size - 1)) == 0) {
      source = &image;
      changed = area;
    }
  }
  s.madeFrom = tile.size();
  s.madeFormat = tile.format();
  s.madeOpaque = opaque;
}

QIcon IconFromFiles(const QList<QString>& files, const QList<QSize>& sizes) {
  std::vector<Entry> entries;
  for (qsizetype i = 0; i < files.size() && i < sizes.size(); ++i) entries.push_back({sizes[i], files[i], {}, false});
  return QIcon(new SizedIconEngine(std::move(entries)));
}

}  // namespace rt
