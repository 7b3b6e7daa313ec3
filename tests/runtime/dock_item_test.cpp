#include "runtime/dock_item.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>

#include "runtime/graphics.h"
#include "runtime/internal/picture_image.h"

namespace rt {
namespace {

QIcon Filled(const QColor& c) {
  QPixmap pixmap(64, 64);
  pixmap.fill(c);
  return QIcon(pixmap);
}

// The colour in the middle of the application's icon as it now shows.
QColor Shown() {
  const QImage image = QGuiApplication::windowIcon().pixmap(64, 64).toImage();
  if (image.isNull()) return {};
  return image.pixelColor(image.width() / 2, image.height() / 2);
}

class DockItemTest : public testing::Test {
 protected:
  void SetUp() override { QGuiApplication::setWindowIcon(Filled(Qt::blue)); }
  void TearDown() override {
    QGuiApplication::setWindowIcon(QIcon());
    SetPictureFolder(std::nullopt);
  }
  static void Paint(DockItem& dock, Color c) {
    dock.Graphics().ForeColor(c);
    dock.Graphics().FillRect(0, 0, 512, 512);
  }
};

TEST_F(DockItemTest, UpdateNowShowsTheDrawingAndResetIconTheOwnIcon) {
  DockItem dock;
  EXPECT_EQ(dock.Tile().Width(), 512);
  EXPECT_EQ(dock.Tile().Height(), 512);
  Paint(dock, RGB(255, 0, 0));
  EXPECT_EQ(Shown(), QColor(Qt::blue));  // drawing alone shows nothing

  dock.UpdateNow();
  EXPECT_TRUE(dock.ShowsDrawing());
  EXPECT_EQ(Shown(), QColor(Qt::red));

  // A redraw replaces the drawing; the reset still finds the own icon.
  Paint(dock, RGB(0, 255, 0));
  dock.UpdateNow();
  EXPECT_EQ(Shown(), QColor(Qt::green));
  EXPECT_EQ(dock.Updates(), 2);

  dock.ResetIcon();
  EXPECT_FALSE(dock.ShowsDrawing());
  EXPECT_EQ(Shown(), QColor(Qt::blue));
  dock.ResetIcon();
  EXPECT_EQ(Shown(), QColor(Qt::blue));
  EXPECT_EQ(dock.Resets(), 2);
}

TEST_F(DockItemTest, LoadApplicationIconTakesIconPngOfThePicturesFolder) {
  QTemporaryDir pictures;
  QImage icon(32, 32, QImage::Format_ARGB32);
  icon.fill(Qt::yellow);
  ASSERT_TRUE(icon.save(pictures.filePath("icon.png")));

  SetPictureFolder((pictures.path() + "/missing").toStdString());
  LoadApplicationIcon();
  EXPECT_EQ(Shown(), QColor(Qt::blue));

  SetPictureFolder(pictures.path().toStdString());
  LoadApplicationIcon();
  EXPECT_EQ(Shown(), QColor(Qt::yellow));
}

}  // namespace
}  // namespace rt
