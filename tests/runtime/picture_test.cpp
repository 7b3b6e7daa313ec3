/*
 * Tests Picture: a new picture's size, its transparent pixels and its single Graphics object;
 * opening PNG files from a picture folder that is pointed at a temporary directory, with a count
 * of file reads; wrapping a QImage; and choosing the @2x file when the picture is shown on a
 * device with a higher pixel ratio. PictureFolderTest points the folder at its QTemporaryDir in
 * SetUp and clears it in TearDown, so each test writes its files there. ImageOf gives the pixels
 * behind a Picture so that the tests can check them.
 */
#include "picture.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "graphics.h"
#include "internal/picture_image.h"
#include "testing.h"

namespace rt {
namespace {

TEST(Picture, StartsTransparentWithOneDrawingContext) {
  Picture p(512, 256);
  EXPECT_EQ(p.Width(), 512);
  EXPECT_EQ(p.Height(), 256);
  // Both corners, (0,0) and (511,255), have alpha 0, so the whole 512×256 area starts transparent.
  EXPECT_EQ(qAlpha(ImageOf(p).pixel(0, 0)), 0);
  EXPECT_EQ(qAlpha(ImageOf(p).pixel(511, 255)), 0);
  // Both calls return the same address: a picture hands out one drawing context rather than a new
  // one on each call.
  EXPECT_EQ(&p.Graphics(), &p.Graphics());
}

class PictureFolderTest : public testing::Test {
 protected:
  void SetUp() override { SetPictureFolder(temp_.path().toStdString()); }
  // std::nullopt undoes the override, so the temporary directory, which is deleted along with
  // temp_, is not left behind as the folder.
  void TearDown() override { SetPictureFolder(std::nullopt); }
  QString File(const char* name) const { return temp_.filePath(name); }

  QTemporaryDir temp_;
};

TEST_F(PictureFolderTest, OpensPngFilesOfThePicturesFolder) {
  QImage red(24, 16, QImage::Format_ARGB32);
  red.fill(QColor(255, 0, 0));
  ASSERT_TRUE(red.save(File("BakYea.png")));
  QFile junk(File("Broken.png"));
  ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
  junk.write("not a picture");
  junk.close();

  EXPECT_EQ(PictureFolder(), temp_.path().toStdString());
  const Int64 readsBefore = PictureFileReads();
  const auto p = Picture::_OpenFromApp("BakYea.png");
  ASSERT_TRUE(p);
  EXPECT_EQ(p->Width(), 24);
  EXPECT_EQ(p->Height(), 16);
  EXPECT_EQ(ImageOf(*p).pixel(23, 15), qRgb(255, 0, 0));
  EXPECT_FALSE(Picture::_OpenFromApp("Missing.png"));
  EXPECT_FALSE(Picture::_OpenFromApp("Broken.png"));
  // Three opens count as three reads, the missing and the broken file included, so a failed open
  // still counts as a read.
  EXPECT_EQ(PictureFileReads() - readsBefore, 3);
}

TEST_F(PictureFolderTest, PictureFromImageKeepsThePixels) {
  QImage image(3, 2, QImage::Format_RGB32);
  image.fill(QColor(0, 128, 0));
  const auto p = PictureFromImage(image);
  EXPECT_EQ(p->Width(), 3);
  // An RGB32 image comes back as premultiplied ARGB32, and the green (0,128,0) at (2,1) is kept.
  EXPECT_EQ(ImageOf(*p).format(), QImage::Format_ARGB32_Premultiplied);
  EXPECT_EQ(ImageOf(*p).pixel(2, 1), qRgb(0, 128, 0));
}

// What a picture read from the folder shows on a device of a given pixel
// ratio: the same picture drawn at twice the size ("@2x") above ratio 1,
// while it is there, of that size, and the picture has not been drawn on.
TEST_F(PictureFolderTest, ShowsThePictureAtTwiceTheSizeAboveRatioOne) {
  struct Case {
    const char* what;
    double ratio;
    QSize sharper;  // of the @2x file; empty: none
    bool drawnOn;
    bool showsSharper;
  };
  const Case cases[] = {
      {"ratio 1", 1, {48, 32}, false, false},
      {"ratio 2", 2, {48, 32}, false, true},
      {"ratio 1.5", 1.5, {48, 32}, false, true},
      {"no @2x file", 2, {}, false, false},
      {"an @2x file of another size", 2, {40, 32}, false, false},
      {"drawn on after reading", 2, {48, 32}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts with no @2x file, since a file saved by an earlier case would otherwise
    // still be there.
    QFile::remove(File("BakYea@2x.png"));
    QImage red(24, 16, QImage::Format_ARGB32);
    red.fill(QColor(255, 0, 0));
    ASSERT_TRUE(red.save(File("BakYea.png")));
    if (!c.sharper.isEmpty()) {
      QImage blue(c.sharper, QImage::Format_ARGB32);
      blue.fill(QColor(0, 0, 255));
      ASSERT_TRUE(blue.save(File("BakYea@2x.png")));
    }
    const auto p = Picture::_OpenFromApp("BakYea.png");
    ASSERT_TRUE(p);
    if (c.drawnOn) {
      p->Graphics().ForeColor(0x00FF00);
      p->Graphics().FillRect(0, 0, 1, 1);
    }
    const QImage shown = ImageOf(*p).ToShow(c.ratio);
    // The sharper image is 48×32 at ratio 2, the same 24×16 in device-independent size; otherwise
    // the 24×16 base is shown at ratio 1. Ratio 1.5 also picks the @2x file, but a 40×32 file,
    // which is not exactly twice 24×16, does not.
    EXPECT_EQ(shown.devicePixelRatio(), c.showsSharper ? 2 : 1);
    EXPECT_EQ(shown.size(), c.showsSharper ? QSize(48, 32) : QSize(24, 16));
    EXPECT_EQ(shown.pixel(1, 1), c.showsSharper ? qRgb(0, 0, 255) : qRgb(255, 0, 0));
    EXPECT_EQ(p->Width(), 24);  // the picture keeps its own size
  }
}

}  // namespace
}  // namespace rt
