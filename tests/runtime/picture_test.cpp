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
  EXPECT_EQ(qAlpha(ImageOf(p).pixel(0, 0)), 0);
  EXPECT_EQ(qAlpha(ImageOf(p).pixel(511, 255)), 0);
  EXPECT_EQ(&p.Graphics(), &p.Graphics());
}

class PictureFolderTest : public testing::Test {
 protected:
  void SetUp() override { SetPictureFolder(temp_.path().toStdString()); }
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
  EXPECT_EQ(PictureFileReads() - readsBefore, 3);
}

TEST_F(PictureFolderTest, PictureFromImageKeepsThePixels) {
  QImage image(3, 2, QImage::Format_RGB32);
  image.fill(QColor(0, 128, 0));
  const auto p = PictureFromImage(image);
  EXPECT_EQ(p->Width(), 3);
  EXPECT_EQ(ImageOf(*p).format(), QImage::Format_ARGB32_Premultiplied);
  EXPECT_EQ(ImageOf(*p).pixel(2, 1), qRgb(0, 128, 0));
}

}  // namespace
}  // namespace rt
