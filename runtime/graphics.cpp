#include "graphics.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include "internal/colors.h"
#include "internal/fonts.h"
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

bool Opaque(const QImage& image) {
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

void Graphics::FillRect(Int64 x, Int64 y, Int64 w, Int64 h) {
  QImage& image = ImageOf(target_);
  if (image.isNull() || w <= 0 || h <= 0) return;
  QPainter painter(&image);
  painter.fillRect(QRectF(x, y, w, h), ToQColor(foreColor_));
}

void Graphics::DrawString(const std::string& text, double x, double y, double wrapWidth,
                          bool condense) {
  QImage& image = ImageOf(target_);
  if (image.isNull() || text.empty()) return;
  const QFont font = FontFor(textFont_, textSize_, bold_, underline_);
  const QFontMetricsF metrics(font, &image);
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
    image = source;  // the same pixels, shared until either is drawn on
    return;
  }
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
