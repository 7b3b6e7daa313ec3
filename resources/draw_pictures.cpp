// Draws the pictures that ship beside Tarv and writes them as PNG files:
//
//   draw_pictures <folder>
//
// The button faces are pixel art: drawn without antialiasing, one pixel at a
// time where it matters, so they stay crisp at their real size. The emblem is
// drawn smooth on a 128-unit grid and scaled for the larger icon.

#include <QColor>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cstdio>
#include <initializer_list>
#include <string_view>

namespace {

// ---------------------------------------------------------------------------
// Colours, by role.

const QColor Frame{0x9a, 0x9a, 0x9a};      // the thin line around a button
const QColor MarkInk{0x44, 0x44, 0x44};    // arrows, dot, minus, gear
const QColor InsetShade{0xa8, 0xa8, 0xa8};  // top and left inner edge when pressed

struct Face {
  QColor top, bottom;  // vertical gradient, one colour per row
};
const Face Raised{{0xfc, 0xfc, 0xfc}, {0xe0, 0xe0, 0xe0}};
// Darker, and lit from below rather than above, so it reads as pushed in.
const Face Sunk{{0xc6, 0xc6, 0xc6}, {0xd8, 0xd8, 0xd8}};

// ---------------------------------------------------------------------------
// Pixel helpers. Every coordinate is a whole pixel of the picture.

QColor mix(const QColor& a, const QColor& b, double t) {
  auto channel = [t](int x, int y) { return static_cast<int>(x + (y - x) * t + 0.5); };
  return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()), channel(a.blue(), b.blue()));
}

// Paints a bitmap given as text rows: 'X' is ink, anything else leaves the pixel.
void stamp(QPainter& p, QPoint topLeft, std::initializer_list<std::string_view> rows) {
  int y = topLeft.y();
  for (std::string_view row : rows) {
    for (int i = 0; i < static_cast<int>(row.size()); ++i)
      if (row[i] == 'X') p.fillRect(topLeft.x() + i, y, 1, 1, MarkInk);
    ++y;
  }
}

// A solid triangle 4 pixels wide and 7 high, tip at tipX on row midY.
// dir -1 points left (the triangle grows to the right of its tip), +1 right.
void triangle(QPainter& p, int tipX, int midY, int dir) {
  for (int i = 0; i < 4; ++i) p.fillRect(tipX - dir * i, midY - i, 1, 2 * i + 1, MarkInk);
}

// ---------------------------------------------------------------------------
// Marks. Each is drawn about `c`, the middle of the part of the face that is
// in sight; even-width marks take the pixel right of or below the middle.

using Mark = void (*)(QPainter&, QPoint c);

void noMark(QPainter&, QPoint) {}
void previousYear(QPainter& p, QPoint c) {
  triangle(p, c.x() - 4, c.y(), -1);
  triangle(p, c.x(), c.y(), -1);
}
void previousMonth(QPainter& p, QPoint c) { triangle(p, c.x() - 2, c.y(), -1); }
void nextMonth(QPainter& p, QPoint c) { triangle(p, c.x() + 2, c.y(), +1); }
void nextYear(QPainter& p, QPoint c) {
  triangle(p, c.x() + 4, c.y(), +1);
  triangle(p, c.x(), c.y(), +1);
}

void todayDot(QPainter& p, QPoint c) {
  stamp(p, c - QPoint(2, 2), {".XXX.", "XXXXX", "XXXXX", "XXXXX", ".XXX."});
}

void shrink(QPainter& p, QPoint c) { p.fillRect(c.x() - 3, c.y() - 1, 6, 2, MarkInk); }

void gear(QPainter& p, QPoint c) {
  stamp(p, c - QPoint(3, 3), {"X.XX.X", ".XXXX.", "XX..XX", "XX..XX", ".XXXX.", "X.XX.X"});
}

// ---------------------------------------------------------------------------
// Button faces.

enum Edge : unsigned { Left = 1, Top = 2, Right = 4, Bottom = 8, AllEdges = 15 };

struct Kind {
  unsigned edges;  // which sides get the frame line
  QPoint push;     // how far the mark moves when pressed
};
// The top-row buttons frame only their left side: each one's left line is the
// separator from its neighbour, and the last one runs into the window's edge.
constexpr Kind TopRow{Left | Top | Bottom, {1, 1}};
// The corner buttons stand alone. Their 8 x 8 face has no room to move the
// mark, so pressing only darkens it.
constexpr Kind Corner{AllEdges, {0, 0}};

void face(QPainter& p, QRect r, const Face& f, unsigned edges) {
  for (int y = r.top(); y <= r.bottom(); ++y)
    p.fillRect(r.left(), y, r.width(), 1, mix(f.top, f.bottom, double(y - r.top()) / std::max(1, r.height() - 1)));
  if (edges & Left) p.fillRect(r.left(), r.top(), 1, r.height(), Frame);
  if (edges & Right) p.fillRect(r.right(), r.top(), 1, r.height(), Frame);
  if (edges & Top) p.fillRect(r.left(), r.top(), r.width(), 1, Frame);
  if (edges & Bottom) p.fillRect(r.left(), r.bottom(), r.width(), 1, Frame);
}

struct Button {
  const char* name;
  QSize size;
  Kind kind;
  QPoint centre;  // middle of the face in sight, for the mark (normal face)
  Mark mark;
  bool pressed;
  // Columns at the right edge that the next button covers. They repeat the
  // start of that button's face (frame line, then face), so the strip looks
  // the same whichever of the two lies on top.
  int covered = 0;
};

// The top row sits at y -1, so row 0 is out of sight and the face in sight is
// rows 1..13 (row 14 is the bottom line): marks centre on row 7. The first
// button's column 0 and the last one's column 21 lie outside the window, and
// BakMon's last three columns lie under Reset: hence the centres below.
constexpr int Mid = 7;
const std::array Buttons{
    Button{"BakYea", {22, 15}, TopRow, {11, Mid}, previousYear, false},
    Button{"BakYea2", {22, 15}, TopRow, {11, Mid}, previousYear, true},
    Button{"BakMon", {25, 15}, TopRow, {11, Mid}, previousMonth, false, 3},
    Button{"BakMon2", {25, 15}, TopRow, {11, Mid}, previousMonth, true, 3},
    Button{"Reset", {16, 15}, TopRow, {8, Mid}, todayDot, false},
    Button{"Reset2", {16, 15}, TopRow, {8, Mid}, todayDot, true},
    Button{"NextMon", {22, 15}, TopRow, {11, Mid}, nextMonth, false},
    Button{"NextMon2", {22, 15}, TopRow, {11, Mid}, nextMonth, true},
    Button{"NextYea", {22, 15}, TopRow, {10, Mid}, nextYear, false},
    Button{"NextYea2", {22, 15}, TopRow, {10, Mid}, nextYear, true},
    Button{"smal", {10, 10}, Corner, {5, 5}, shrink, false},
    Button{"smal2", {10, 10}, Corner, {5, 5}, shrink, true},
    Button{"Set", {10, 10}, Corner, {5, 5}, gear, false},
    Button{"Set2", {10, 10}, Corner, {5, 5}, gear, true},
    // Behind the day number of the one-day form.
    Button{"Blank", {22, 15}, TopRow, {11, Mid}, noMark, false},
};

QImage drawButton(const Button& b) {
  QImage img(b.size, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  QPainter p(&img);
  const QRect whole(QPoint(0, 0), b.size);
  const QRect own = whole.adjusted(0, 0, -b.covered, 0);
  face(p, own, b.pressed ? Sunk : Raised, b.kind.edges);
  if (b.covered > 0) face(p, QRect(own.right() + 1, 0, b.covered, b.size.height()), Raised, TopRow.edges);
  QPoint c = b.centre;
  if (b.pressed) {
    // A shade along the inner top and left edges, and the mark moved down
    // and right, as if the face had been pushed in.
    const QRect inner = own.adjusted(1, 1, -1, -1);
    p.fillRect(inner.left(), inner.top(), inner.width(), 1, InsetShade);
    p.fillRect(inner.left(), inner.top(), 1, inner.height(), InsetShade);
    c += b.kind.push;
  }
  b.mark(p, c);
  return img;
}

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

QImage drawIcon(int side) {
  for (const SmallEmblem& e : SmallEmblems)
    if (e.side == side) return drawSmallEmblem(e);
  return drawEmblem(side);
}

struct Emblem {
  const char* name;
  int side;
};
const std::array Emblems{
    Emblem{"Tarv3", 128},  // the Dock picture's emblem
    Emblem{"icon", 256},   // the program's own window and taskbar icon
    // The application icon in every size the icon theme asks for.
    Emblem{"icon-16", 16},
    Emblem{"icon-24", 24},
    Emblem{"icon-32", 32},
    Emblem{"icon-48", 48},
    Emblem{"icon-64", 64},
    Emblem{"icon-128", 128},
    Emblem{"icon-256", 256},
};

bool write(const QImage& img, const QDir& folder, const char* name) {
  const QString path = folder.filePath(QString::fromLatin1(name) + ".png");
  if (img.save(path, "PNG")) return true;
  std::fprintf(stderr, "draw_pictures: cannot write %s\n", qPrintable(path));
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: draw_pictures <folder>\n");
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  if (!folder.mkpath(".")) {
    std::fprintf(stderr, "draw_pictures: cannot make %s\n", argv[1]);
    return 1;
  }
  bool ok = true;
  for (const Button& b : Buttons) ok = write(drawButton(b), folder, b.name) && ok;
  for (const Emblem& e : Emblems) ok = write(drawIcon(e.side), folder, e.name) && ok;
  return ok ? 0 : 1;
}
