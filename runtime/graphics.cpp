#include "graphics.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <utility>

#include "internal/colors.h"
#include "internal/drawn_area.h"
#include "internal/fonts.h"
#include "internal/opaque_images.h"
#include "internal/picture_image.h"
#include "picture.h"

namespace rt {
namespace {

Int64 OrOwn(Int64 size, Int64 own) { return size == Graphics::OwnSize ? own : size; }

QStringList Paragraphs(QString text) {
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text.split(QLatin1Char('\n'));
}

// The lines that one paragraph takes at the given wrap width.
QStringList Fit(const QString& paragraph, const QFont& font, const QFontMetricsF& metrics,
                double wrapWidth, bool condense) {
  if (wrapWidth <= 0) return {paragraph};
  if (condense) return {metrics.elidedText(paragraph, Qt::ElideRight, wrapWidth)};
  QStringList lines;
  QTextLayout layout(paragraph, font);
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(wrapWidth);
    lines << paragraph.mid(line.textStart(), line.textLength());
  }
  layout.endLayout();
  if (lines.isEmpty()) lines << QString();
  return lines;
}

// The cache keys of the images last known opaque, the latest first. A key
// changes with every change of an image's pixels, so a change made elsewhere
// simply forgets it.
std::array<qint64, 8> knownOpaque{};

// Notes `image` opaque. `previous`, its key before a drawing, gives up its
// place to the new one, so that an image drawn on again and again holds one
// place, the latest, and pictures drawn and dropped meanwhile push out only
// older ones.
void NoteOpaque(const QImage& image, qint64 previous = 0) {
  const qint64 key = image.cacheKey();
  auto it = std::find(knownOpaque.begin(), knownOpaque.end(), key);
  if (it == knownOpaque.end() && previous != 0) it = std::find(knownOpaque.begin(), knownOpaque.end(), previous);
  if (it == knownOpaque.end()) it = knownOpaque.end() - 1;  // the oldest goes
  std::rotate(knownOpaque.begin(), it, it + 1);
  knownOpaque.front() = key;
}

// Notes, once the drawing is done, that an image opaque before it still is:
// every drawing blends over what is there.
class OpacityKept {
 public:
  explicit OpacityKept(const QImage& image)
      : image_(image), key_(image.cacheKey()), opaque_(KnownOpaque(image)) {}
  ~OpacityKept() {
    if (opaque_) NoteOpaque(image_, key_);
  }
  OpacityKept(const OpacityKept&) = delete;
  OpacityKept& operator=(const OpacityKept&) = delete;

 private:
  const QImage& image_;
  qint64 key_;
  bool opaque_;
};

bool Opaque(const QImage& image) {
  if (KnownOpaque(image)) return true;
  const int width = image.width(), height = image.height();
  for (int y = 0; y < height; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    QRgb all = ~QRgb(0);  // a line at a time, so the loop vectorises
    for (int x = 0; x < width; ++x) all &= line[x];
    if (qAlpha(all) != 255) return false;
  }
  return true;
}

// Whether drawing all of `source` over all of `target` at its own size leaves
// exactly the source's pixels: so when the source is opaque. The Dock tile
// takes the whole Dock picture so, and then shares its pixels instead of a
// second megabyte painted over.
bool CoversExactly(const QImage& target, const QImage& source, const QRect& to, const QRect& from) {
  return target.size() == source.size() && to == target.rect() && from == source.rect() &&
         target.format() == source.format() && target.format() == QImage::Format_ARGB32_Premultiplied &&
         Opaque(source);
}

}  // namespace

bool KnownOpaque(const QImage& image) {
  return !image.isNull() && std::find(knownOpaque.begin(), knownOpaque.end(), image.cacheKey()) != knownOpaque.end();
}

void Graphics::Drew(Int64 x, Int64 y, Int64 w, Int64 h) {
  if (drawn_.right <= drawn_.left) {
    drawn_ = {x, y, x + w, y + h};
    return;
  }
  drawn_ = {std::min(drawn_.left, x), std::min(drawn_.top, y), std::max(drawn_.right, x + w),
            std::max(drawn_.bottom, y + h)};
}

QRect TakeDrawnArea(Graphics& graphics) {
  const Graphics::Box b = std::exchange(graphics.drawn_, {});
  const QImage& image = ImageOf(graphics.target_);
  if (b.right <= b.left || b.bottom <= b.top || image.isNull()) return {};
  // Clamped in 64 bits before it narrows to QRect's ints.
  const auto clamp = [](Int64 v, int high) { return int(std::clamp<Int64>(v, 0, high)); };
  const QRect area(QPoint(clamp(b.left, image.width()), clamp(b.top, image.height())),
                   QPoint(clamp(b.right, image.width()) - 1, clamp(b.bottom, image.height()) - 1));
  return area.isValid() ? area : QRect();
}

void Graphics::FillRect(Int64 x, Int64 y, Int64 w, Int64 h) {
  QImage& image = ImageOf(target_);
  if (image.isNull() || w <= 0 || h <= 0) return;
  Drew(x, y, w, h);
  const QColor color = ToQColor(foreColor_);
  const bool fillsOpaque = color.alpha() == 255 && QRectF(x, y, w, h).contains(image.rect());
  {
    const OpacityKept kept(image);
    QPainter painter(&image);
    painter.fillRect(QRectF(x, y, w, h), color);
  }
  if (fillsOpaque) NoteOpaque(image);
}

void Graphics::DrawString(const std::string& text, double x, double y, double wrapWidth,
                          bool condense) {
  QImage& image = ImageOf(target_);
  if (image.isNull() || text.empty()) return;
  Drew(0, 0, image.width(), image.height());  // ink may reach past the text's box
  const QFont font = FontFor(textFont_, textSize_, bold_, underline_);
  const QFontMetricsF metrics(font, &image);
  const OpacityKept kept(image);
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  painter.setFont(font);
  painter.setPen(ToQColor(foreColor_));
  double baseline = y;
  for (const QString& paragraph : Paragraphs(QString::fromUtf8(text.data(), qsizetype(text.size())))) {
    for (const QString& line : Fit(paragraph, font, metrics, wrapWidth, condense)) {
      painter.drawText(QPointF(x, baseline), line);
      baseline += metrics.lineSpacing();
    }
  }
}

void Graphics::DrawPicture(const Picture& picture, Int64 x, Int64 y, Int64 w, Int64 h, Int64 sx,
                           Int64 sy, Int64 sw, Int64 sh) {
  // A shallow copy taken before painting begins: drawing a picture into
  // itself then reads the pixels as they were.
  const QImage source = ImageOf(picture);
  sw = OrOwn(sw, source.width());
  sh = OrOwn(sh, source.height());
  w = OrOwn(w, sw);
  h = OrOwn(h, sh);
  QImage& image = ImageOf(target_);
  if (image.isNull() || source.isNull() || w <= 0 || h <= 0 || sw <= 0 || sh <= 0) return;
  if (CoversExactly(image, source, QRect(int(x), int(y), int(w), int(h)), QRect(int(sx), int(sy), int(sw), int(sh)))) {
    // The same pixels, shared until either is drawn on; a picture already
    // sharing the target's pixels (the Dock tile and its face) changes nothing.
    if (image.cacheKey() == source.cacheKey()) return;
    Drew(x, y, w, h);
    image = source;
    return;
  }
  Drew(x, y, w, h);
  const OpacityKept kept(image);
  QPainter painter(&image);
  // Enlarged faces stay smooth. A picture drawn at its own size looks the
  // same either way, and without the hint Qt blends it on this thread
  // instead of waking its thread pool for a small emblem.
  if (w != sw || h != sh) painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(QRectF(x, y, w, h), source, QRectF(sx, sy, sw, sh));
}

void Graphics::DrawPicture(const Ref<Picture>& picture, Int64 x, Int64 y, Int64 w, Int64 h,
                           Int64 sx, Int64 sy, Int64 sw, Int64 sh) {
  if (picture) DrawPicture(*picture, x, y, w, h, sx, sy, sw, sh);
}

}  // namespace rt
