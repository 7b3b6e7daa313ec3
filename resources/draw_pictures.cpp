// Draws the pictures that ship beside Tarv and writes them as PNG files:
//
//   draw_pictures <folder>
//
// The button faces are pixel art: drawn without antialiasing, one pixel at a
// time where it matters, so they stay crisp at their real size. Each is also
// drawn at twice the size ("<name>@2x.png") for screens with a device pixel
// ratio above 1: the same frame and face on the finer grid, with its mark
// drawn smooth from an outline rather than its pixels doubled. The emblem
// (emblem.cpp) is drawn smooth on a 128-unit grid and scaled for the larger
// icon.

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cstdio>
#include <initializer_list>
#include <string_view>

#include "emblem.h"

namespace {

// ---------------------------------------------------------------------------
// Colours, by role.

const QColor Frame{0x9a, 0x9a, 0x9a};      // the thin line around a button
const QColor MarkInk{0x44, 0x44, 0x44};    // arrows, dot, minus, gear
const QColor InsetShade{0xa8, 0xa8, 0xa8};  // top and left inner edge when pressed

struct Face {
  QColor top, bottom;  // vertical gradient, one colour per row of pixels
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

// The same triangle as an outline in units of the 1x picture's pixels: the
// area that its pixels cover, with straight sides.
QPainterPath triangleOutline(int tipX, int midY, int dir) {
  const double tip = dir < 0 ? tipX : tipX + 1;  // the tip pixel's outer edge
  const double base = tip - dir * 4;
  QPainterPath path;
  path.moveTo(tip, midY + 0.5);
  path.lineTo(base, midY - 3);
  path.lineTo(base, midY + 4);
  path.closeSubpath();
  return path;
}

// ---------------------------------------------------------------------------
// Marks. Each is drawn about `c`, the middle of the part of the face that is
// in sight; even-width marks take the pixel right of or below the middle.
// Each has its pixels, for the 1x picture, and its outline in the same units,
// filled smooth on the finer grid of the 2x one.

struct Mark {
  void (*pixels)(QPainter&, QPoint c);
  QPainterPath (*outline)(QPoint c);
};

void noPixels(QPainter&, QPoint) {}
QPainterPath noOutline(QPoint) { return {}; }
constexpr Mark noMark{noPixels, noOutline};

constexpr Mark previousYear{
    [](QPainter& p, QPoint c) {
      triangle(p, c.x() - 4, c.y(), -1);
      triangle(p, c.x(), c.y(), -1);
    },
    [](QPoint c) { return triangleOutline(c.x() - 4, c.y(), -1).united(triangleOutline(c.x(), c.y(), -1)); }};
constexpr Mark previousMonth{[](QPainter& p, QPoint c) { triangle(p, c.x() - 2, c.y(), -1); },
                             [](QPoint c) { return triangleOutline(c.x() - 2, c.y(), -1); }};
constexpr Mark nextMonth{[](QPainter& p, QPoint c) { triangle(p, c.x() + 2, c.y(), +1); },
                         [](QPoint c) { return triangleOutline(c.x() + 2, c.y(), +1); }};
constexpr Mark nextYear{
    [](QPainter& p, QPoint c) {
      triangle(p, c.x() + 4, c.y(), +1);
      triangle(p, c.x(), c.y(), +1);
    },
    [](QPoint c) { return triangleOutline(c.x() + 4, c.y(), +1).united(triangleOutline(c.x(), c.y(), +1)); }};

constexpr Mark todayDot{
    [](QPainter& p, QPoint c) { stamp(p, c - QPoint(2, 2), {".XXX.", "XXXXX", "XXXXX", "XXXXX", ".XXX."}); },
    [](QPoint c) {
      QPainterPath path;
      path.addEllipse(QPointF(c) + QPointF(0.5, 0.5), 2.5, 2.5);
      return path;
    }};

constexpr Mark shrink{[](QPainter& p, QPoint c) { p.fillRect(c.x() - 3, c.y() - 1, 6, 2, MarkInk); },
                      [](QPoint c) {
                        QPainterPath path;
                        path.addRoundedRect(QRectF(c.x() - 3, c.y() - 1, 6, 2), 0.75, 0.75);
                        return path;
                      }};

// A wheel with eight teeth round a hole.
QPainterPath gearOutline(QPoint c) {
  QPainterPath wheel;
  wheel.addEllipse(QPointF(c), 2.2, 2.2);
  for (int i = 0; i < 8; ++i) {
    QPainterPath tooth;
    tooth.addRect(QRectF(-0.7, -3, 1.4, 1.4));
    wheel = wheel.united(QTransform().translate(c.x(), c.y()).rotate(45 * i).map(tooth));
  }
  QPainterPath hole;
  hole.addEllipse(QPointF(c), 0.9, 0.9);
  return wheel.subtracted(hole);
}
constexpr Mark gear{
    [](QPainter& p, QPoint c) {
      stamp(p, c - QPoint(3, 3), {"X.XX.X", ".XXXX.", "XX..XX", "XX..XX", ".XXXX.", "X.XX.X"});
    },
    gearOutline};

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

// Fills a rectangle given in 1x pixels on a picture `scale` times as large.
void fill(QPainter& p, int scale, QRect r, const QColor& colour) {
  p.fillRect(r.left() * scale, r.top() * scale, r.width() * scale, r.height() * scale, colour);
}

// The gradient takes one colour per row of the picture's own pixels.
void face(QPainter& p, int scale, QRect r, const Face& f, unsigned edges) {
  const int top = r.top() * scale, rows = r.height() * scale;
  for (int y = top; y < top + rows; ++y)
    p.fillRect(r.left() * scale, y, r.width() * scale, 1, mix(f.top, f.bottom, double(y - top) / std::max(1, rows - 1)));
  if (edges & Left) fill(p, scale, {r.left(), r.top(), 1, r.height()}, Frame);
  if (edges & Right) fill(p, scale, {r.right(), r.top(), 1, r.height()}, Frame);
  if (edges & Top) fill(p, scale, {r.left(), r.top(), r.width(), 1}, Frame);
  if (edges & Bottom) fill(p, scale, {r.left(), r.bottom(), r.width(), 1}, Frame);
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

// The button `scale` times its size: 1 pixel art, 2 for the 2x picture.
QImage drawButton(const Button& b, int scale) {
  QImage img(b.size * scale, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  QPainter p(&img);
  const QRect whole(QPoint(0, 0), b.size);
  const QRect own = whole.adjusted(0, 0, -b.covered, 0);
  face(p, scale, own, b.pressed ? Sunk : Raised, b.kind.edges);
  if (b.covered > 0) face(p, scale, QRect(own.right() + 1, 0, b.covered, b.size.height()), Raised, TopRow.edges);
  QPoint c = b.centre;
  if (b.pressed) {
    // A shade along the inner top and left edges, and the mark moved down
    // and right, as if the face had been pushed in.
    const QRect inner = own.adjusted(1, 1, -1, -1);
    fill(p, scale, {inner.left(), inner.top(), inner.width(), 1}, InsetShade);
    fill(p, scale, {inner.left(), inner.top(), 1, inner.height()}, InsetShade);
    c += b.kind.push;
  }
  if (scale == 1) {
    b.mark.pixels(p, c);
    return img;
  }
  p.scale(scale, scale);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillPath(b.mark.outline(c), MarkInk);
  return img;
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

bool write(const QImage& img, const QDir& folder, const QString& name) {
  const QString path = folder.filePath(name + ".png");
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
  for (const Button& b : Buttons) {
    ok = write(drawButton(b, 1), folder, QString::fromLatin1(b.name)) && ok;
    ok = write(drawButton(b, 2), folder, QString::fromLatin1(b.name) + "@2x") && ok;
  }
  for (const Emblem& e : Emblems) ok = write(drawIcon(e.side), folder, QString::fromLatin1(e.name)) && ok;
  return ok ? 0 : 1;
}
