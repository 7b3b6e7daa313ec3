#include "graphics.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <cmath>

#include "internal/fonts.h"
#include "internal/picture_image.h"
#include "picture.h"

namespace rt {
namespace {

QRgb At(const Picture& p, int x, int y) { return ImageOf(p).pixel(x, y); }

// The bounding box of the pixels that drawing covered noticeably.
QRect Ink(const Picture& p) {
  const QImage& image = ImageOf(p);
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) > 96) box |= QRect(x, y, 1, 1);
  return box;
}

TEST(Graphics, FillRectCoversExactlyTheRectangleInForeColor) {
  Picture p(20, 20);
  p.Graphics().ForeColor(RGB(255, 0, 0));
  p.Graphics().FillRect(5, 5, 10, 10);
  EXPECT_EQ(At(p, 5, 5), qRgb(255, 0, 0));
  EXPECT_EQ(At(p, 14, 14), qRgb(255, 0, 0));
  EXPECT_EQ(qAlpha(At(p, 4, 5)), 0);
  EXPECT_EQ(qAlpha(At(p, 15, 14)), 0);
  EXPECT_EQ(Ink(p), QRect(5, 5, 10, 10));

  // The alpha byte counts transparency: 0xFF is invisible, 0x80 half.
  p.Graphics().ForeColor(0xFF00FF00);
  p.Graphics().FillRect(0, 0, 20, 20);
  EXPECT_EQ(At(p, 5, 5), qRgb(255, 0, 0));
  p.Graphics().ForeColor(0x800000FF);
  p.Graphics().FillRect(0, 0, 1, 1);
  EXPECT_NEAR(qAlpha(At(p, 0, 0)), 127, 1);
}

TEST(Graphics, DrawPictureAtOwnSizeAndScaled) {
  Picture green(8, 8);
  green.Graphics().ForeColor(RGB(0, 255, 0));
  green.Graphics().FillRect(0, 0, 8, 8);
  Picture p(20, 20);
  p.Graphics().DrawPicture(green, 2, 3);
  EXPECT_EQ(Ink(p), QRect(2, 3, 8, 8));

  // A day picture enlarged four times covers the whole Dock picture.
  Picture day(128, 128);
  day.Graphics().ForeColor(RGB(255, 0, 0));
  day.Graphics().FillRect(0, 0, 128, 128);
  Picture canvas(512, 512);
  canvas.Graphics().DrawPicture(day, 0, 0, 512, 512, 0, 0, 128, 128);
  for (const QPoint pt : {QPoint(0, 0), QPoint(511, 0), QPoint(0, 511), QPoint(511, 511), QPoint(256, 256)})
    EXPECT_EQ(At(canvas, pt.x(), pt.y()), qRgb(255, 0, 0)) << pt.x() << "," << pt.y();
}

// A picture drawn over the whole of another at its own size: an opaque one
// leaves exactly its pixels, a partly transparent one still lets the old
// drawing show through, and drawing on either afterwards leaves the other be.
TEST(Graphics, DrawPictureOverTheWholePicture) {
  Picture tile(16, 16);
  tile.Graphics().ForeColor(RGB(0, 0, 255));
  tile.Graphics().FillRect(0, 0, 16, 16);

  Picture opaque(16, 16);
  opaque.Graphics().ForeColor(RGB(255, 0, 0));
  opaque.Graphics().FillRect(0, 0, 16, 16);
  opaque.Graphics().ForeColor(RGB(0, 255, 0));
  opaque.Graphics().FillRect(4, 4, 2, 2);
  tile.Graphics().DrawPicture(opaque, 0, 0);
  EXPECT_EQ(ImageOf(tile), ImageOf(opaque));

  opaque.Graphics().ForeColor(RGB(255, 255, 0));
  opaque.Graphics().FillRect(0, 0, 16, 16);
  EXPECT_EQ(At(tile, 0, 0), qRgb(255, 0, 0));
  tile.Graphics().ForeColor(RGB(0, 0, 0));
  tile.Graphics().FillRect(0, 0, 1, 1);
  EXPECT_EQ(At(opaque, 0, 0), qRgb(255, 255, 0));

  Picture holed(16, 16);  // red with a transparent corner
  holed.Graphics().ForeColor(RGB(255, 0, 0));
  holed.Graphics().FillRect(1, 0, 15, 16);
  tile.Graphics().DrawPicture(holed, 0, 0);
  EXPECT_EQ(At(tile, 0, 0), qRgb(0, 0, 0));
  EXPECT_EQ(At(tile, 8, 8), qRgb(255, 0, 0));
}

TEST(Graphics, DrawPictureTakesTheSourceRectangle) {
  // An emblem whose top-left quarter is blue and the rest transparent, drawn
  // into the bottom-right corner of the Dock picture.
  Picture emblem(256, 256);
  emblem.Graphics().ForeColor(RGB(0, 0, 255));
  emblem.Graphics().FillRect(0, 0, 128, 128);
  emblem.Graphics().ForeColor(RGB(255, 0, 0));
  emblem.Graphics().FillRect(128, 0, 128, 256);
  Picture canvas(512, 512);
  canvas.Graphics().DrawPicture(emblem, 384, 384, 128, 128, 0, 0, 128, 128);
  EXPECT_EQ(Ink(canvas), QRect(384, 384, 128, 128));
  EXPECT_EQ(At(canvas, 511, 511), qRgb(0, 0, 255));

  canvas.Graphics().DrawPicture(Ref<Picture>(), 0, 0);  // no emblem: nothing drawn
  EXPECT_EQ(Ink(canvas), QRect(384, 384, 128, 128));
}

TEST(Graphics, OsakaIsAnInstalledJapaneseFontAtPixelSize) {
  const QFontInfo info(FontFor("Osaka", 45, false, false));
  EXPECT_NE(info.family(), "Osaka");
  EXPECT_TRUE(QStringList({"IPAGothic", "IPAPGothic", "Noto Sans CJK JP", "VL Gothic", "TakaoGothic"})
                  .contains(info.family()))
      << info.family().toStdString();
  EXPECT_EQ(info.pixelSize(), 45);
}

class DrawStringTest : public testing::Test {
 protected:
  // Draws the text with its first baseline at (30, 60), size 30.
  static QRect Draw(const std::string& text, bool underline = false) {
    Picture p(200, 200);
    Graphics& g = p.Graphics();
    g.TextFont("Osaka");
    g.TextSize(30);
    g.Underline(underline);
    g.DrawString(text, 30, 60);
    return Ink(p);
  }
};

TEST_F(DrawStringTest, TextSitsOnTheBaseline) {
  const QRect ink = Draw("日");
  ASSERT_FALSE(ink.isNull());
  EXPECT_GE(ink.left(), 30);
  EXPECT_LE(ink.left(), 36);
  EXPECT_GE(ink.top(), 60 - 30);
  EXPECT_NEAR(ink.bottom(), 60, 5);
}

TEST_F(DrawStringTest, CarriageReturnStartsALineOneLineSpacingLower) {
  const double spacing = QFontMetricsF(FontFor("Osaka", 30, false, false)).lineSpacing();
  const QRect one = Draw("日");
  const QRect two = Draw("日\r日");
  EXPECT_EQ(two.top(), one.top());
  EXPECT_EQ(two.left(), one.left());
  EXPECT_NEAR(two.bottom() - one.bottom(), spacing, 1.0);
  EXPECT_EQ(Draw("日\r\n日"), two);
}

TEST_F(DrawStringTest, WrapWidthWrapsOrCondensesLongLines) {
  Picture p(200, 200);
  Graphics& g = p.Graphics();
  g.TextFont("Osaka");
  g.TextSize(30);
  g.DrawString("日日日日日日", 10, 40, 100);
  const QRect wrapped = Ink(p);
  EXPECT_LE(wrapped.right(), 10 + 100);
  EXPECT_GT(wrapped.height(), 45);  // a second line

  Picture q(400, 200);
  q.Graphics().TextFont("Osaka");
  q.Graphics().TextSize(30);
  q.Graphics().DrawString("日日日日日日", 10, 40, 100, true);
  const QRect condensed = Ink(q);
  EXPECT_LE(condensed.right(), 10 + 100);
  EXPECT_LT(condensed.height(), 35);  // one line
}

TEST_F(DrawStringTest, UnderlineDrawsBelowTheText) {
  const QRect plain = Draw("1");
  const QRect underlined = Draw("1", true);
  EXPECT_GT(underlined.bottom(), plain.bottom());
  EXPECT_GT(underlined.width(), plain.width());
}

// Each drawing, first or repeated, is the pixels Qt's own text drawing
// gives, and a text seen before in another size or weight is not drawn in
// the earlier one.
TEST_F(DrawStringTest, TextIsQtsOwnDrawingEachTime) {
  struct Case {
    const char* text;
    float size;
    bool bold;
  };
  const Case cases[] = {{"12", 50, false}, {"日", 45, false}, {"12", 50, false},  {"12", 30, false},
                        {"12", 30, true},  {"2026", 60, false}, {"日", 45, false}, {"火曜 31", 45, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(c.size) + (c.bold ? " bold" : ""));
    Picture p(300, 100);
    Graphics& g = p.Graphics();
    g.ForeColor(RGB(250, 250, 240));
    g.FillRect(0, 0, 300, 100);
    g.ForeColor(RGB(200, 0, 0));
    g.TextFont("Osaka");
    g.TextSize(c.size);
    g.Bold(c.bold);
    g.DrawString(c.text, 15, 70);

    QImage expected(300, 100, QImage::Format_ARGB32_Premultiplied);
    expected.fill(QColor(250, 250, 240));
    QPainter painter(&expected);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setFont(FontFor("Osaka", c.size, c.bold, false));
    painter.setPen(QColor(200, 0, 0));
    painter.drawText(QPointF(15, 70), QString::fromUtf8(c.text));
    painter.end();
    EXPECT_TRUE(ImageOf(p) == expected);
  }
}

}  // namespace
}  // namespace rt
