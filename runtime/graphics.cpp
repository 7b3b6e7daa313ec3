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
