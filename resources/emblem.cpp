// The program's emblem: the Dock picture's and the application icon's.

#include "emblem.h"

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <array>

namespace {

// ---------------------------------------------------------------------------
// The emblem: a calendar page with a red header band and two binder rings,
// over a transparent background, so it sits on any colour the user picks for
// the Dock picture. Drawn on a 128-unit grid; edges fall on whole units (or
// half units for 1-unit lines) so the 128-pixel picture stays sharp.

const QColor PageFill{0xff, 0xff, 0xff};
const QColor PageLine{0xa6, 0xa6, 0xa6};
const QColor BandTop{0xea, 0x4c, 0x42};
const QColor BandBottom{0xc8, 0x2e, 0x26};
const QColor BandLine{0xa8, 0x22, 0x1c};
const QColor Hole{0x6e, 0x14, 0x10};
const QColor RingLight{0xf2, 0xf2, 0xf2};
const QColor RingDark{0x8c, 0x8c, 0x8c};
const QColor RingLine{0x55, 0x55, 0x55};
const QColor Weekday{0xcc, 0xcc, 0xcc};
const QColor Sunday{0xf0, 0x9c, 0x96};    // the calendar's red Sunday, softened
const QColor Saturday{0x9c, 0xb6, 0xee};  // and its blue Saturday
const QColor Today{0xd8, 0x36, 0x2e};

constexpr QRectF PageRect{12.5, 18.5, 103, 97};  // x 12..116, y 18..116
constexpr double PageRadius = 10;
constexpr double BandBottomY = 46;

void pageShadow(QPainter& p) {
  // A few widening, faint copies of the page make a soft shadow below it.
  p.setPen(Qt::NoPen);
  for (int i = 1; i <= 4; ++i) {
    p.setBrush(QColor(0, 0, 0, 16));
    p.drawRoundedRect(PageRect.adjusted(-i * 0.5, -i * 0.5 + 1, i * 0.5, i * 0.5 + 2), PageRadius + i * 0.5,
                      PageRadius + i * 0.5);
  }
}

void pageAndBand(QPainter& p) {
  QPainterPath page;
  page.addRoundedRect(PageRect, PageRadius, PageRadius);
  p.setPen(Qt::NoPen);
  p.setBrush(PageFill);
  p.drawPath(page);

  p.save();
  p.setClipPath(page);
  QLinearGradient band(0, PageRect.top(), 0, BandBottomY);
  band.setColorAt(0, BandTop);
  band.setColorAt(1, BandBottom);
  p.fillRect(QRectF(0, 0, 128, BandBottomY), band);
  p.fillRect(QRectF(0, BandBottomY, 128, 1), BandLine);
  p.restore();

  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(PageLine, 1));
  p.drawPath(page);
}

void rings(QPainter& p) {
  for (double x : {40.0, 88.0}) {
    // The hole punched through the band, then the ring rising out of it.
    p.setPen(Qt::NoPen);
    p.setBrush(Hole);
    p.drawEllipse(QRectF(x - 5, 29, 10, 7));
    QLinearGradient metal(x - 3.5, 0, x + 3.5, 0);
    metal.setColorAt(0, RingDark);
    metal.setColorAt(0.4, RingLight);
    metal.setColorAt(1, RingDark);
    p.setBrush(metal);
    p.setPen(QPen(RingLine, 1));
    p.drawRoundedRect(QRectF(x - 3.5, 8.5, 7, 25), 3.5, 3.5);
  }
}

void dayGrid(QPainter& p) {
  // A month that starts on a Wednesday and has 31 days; the 17th is today.
  constexpr int Columns = 7, Rows = 5, FirstColumn = 3, Days = 31, TodayNumber = 17;
  constexpr int Left = 20, Top = 53, Width = 10, Height = 9, StepX = 13, StepY = 12;
  p.setPen(Qt::NoPen);
  for (int day = 1; day <= Days; ++day) {
    const int cell = FirstColumn + day - 1;
    const int col = cell % Columns, row = cell / Columns;
    if (row >= Rows) break;
    p.setBrush(day == TodayNumber ? Today : col == 0 ? Sunday : col == 6 ? Saturday : Weekday);
    p.drawRoundedRect(QRectF(Left + col * StepX, Top + row * StepY, Width, Height), 2, 2);
  }
}

QImage drawEmblem(int side) {
  QImage img(side, side, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(side / 128.0, side / 128.0);
  pageShadow(p);
  pageAndBand(p);
  dayGrid(p);
  rings(p);
  p.end();
  return img.convertToFormat(QImage::Format_ARGB32);
}

// Below 48 pixels the smooth emblem blurs into a smudge, so the small icons
// redraw it on their own pixel grid: every edge on a whole pixel, fewer and
// bigger day cells, no shadow.
struct SmallEmblem {
  int side;
  QRect page;
  double radius;
  int band;       // rows of the red band, from the page's top line
  QRect ring;     // the left ring; the right one mirrors it
  QPoint grid;    // top left of the first day cell
  QSize cell, step;
  int columns, rows;
  int first, today;  // cell indexes of the 1st and of today
};
const std::array SmallEmblems{
    SmallEmblem{16, {1, 2, 14, 13}, 1.5, 5, {4, 0, 2, 4}, {3, 8}, {2, 2}, {4, 3}, 3, 2, 0, 4},
    SmallEmblem{24, {2, 3, 20, 19}, 2, 7, {6, 1, 3, 6}, {5, 11}, {2, 2}, {3, 3}, 5, 3, 0, 8},
    SmallEmblem{32, {3, 4, 26, 26}, 3, 9, {8, 1, 4, 8}, {6, 14}, {2, 2}, {3, 3}, 7, 5, 3, 19},
};

void smallPage(QPainter& p, const SmallEmblem& e) {
  QPainterPath page;
  page.addRoundedRect(QRectF(e.page).adjusted(0.5, 0.5, -0.5, -0.5), e.radius, e.radius);
  p.setPen(Qt::NoPen);
  p.setBrush(PageFill);
  p.drawPath(page);
  p.save();
  p.setClipPath(page);
  QLinearGradient band(0, e.page.top(), 0, e.page.top() + e.band);
  band.setColorAt(0, BandTop);
  band.setColorAt(1, BandBottom);
  p.fillRect(QRect(e.page.left(), e.page.top(), e.page.width(), e.band), band);
  p.restore();
  // The outline is grey along the page and dark red along the band.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(PageLine, 1));
  p.drawPath(page);
  p.save();
  p.setClipRect(QRect(0, 0, e.side, e.page.top() + e.band));
  p.setPen(QPen(BandLine, 1));
  p.drawPath(page);
  p.restore();
  p.fillRect(e.page.left() + 1, e.page.top() + e.band - 1, e.page.width() - 2, 1, BandLine);
}

void smallRings(QPainter& p, const SmallEmblem& e) {
  for (QRect r : {e.ring, e.ring.translated(e.side - 2 * e.ring.left() - e.ring.width(), 0)}) {
    p.fillRect(r, RingLine);
    const QRect inner = r.adjusted(1, 1, -1, -1);
    if (inner.isEmpty()) continue;
    QLinearGradient metal(inner.left(), 0, inner.right() + 1, 0);
    metal.setColorAt(0, RingLight);
    metal.setColorAt(1, RingDark);
    p.fillRect(inner, metal);
  }
}

void smallGrid(QPainter& p, const SmallEmblem& e) {
  for (int cell = e.first; cell < e.columns * e.rows; ++cell) {
    const int col = cell % e.columns, row = cell / e.columns;
    const QColor colour = cell == e.today              ? Today
                          : col == 0                   ? Sunday
                          : col == e.columns - 1       ? Saturday
                                                       : Weekday;
    p.fillRect(QRect(e.grid + QPoint(col * e.step.width(), row * e.step.height()), e.cell), colour);
  }
}

QImage drawSmallEmblem(const SmallEmblem& e) {
  QImage img(e.side, e.side, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);  // only the rounded corners fall between pixels
  smallPage(p, e);
  smallGrid(p, e);
  smallRings(p, e);
  p.end();
  return img.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

QImage drawIcon(int side) {
  for (const SmallEmblem& e : SmallEmblems)
    if (e.side == side) return drawSmallEmblem(e);
  return drawEmblem(side);
}
