#include "dock_item.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "graphics.h"
#include "testing.h"

namespace rt {
namespace {

QIcon Filled(const QColor& c) {
  QPixmap pixmap(64, 64);
  pixmap.fill(c);
  return QIcon(pixmap);
}

// The tile reaches the icon scaled down smoothly, through premultiplied
// pixmaps: its colours come back up to rounding, which differs from machine
// to machine, so they are compared with this many levels of 255 to spare.
constexpr int kRoundingLevels = 2;

bool SameUpToRounding(const QColor& a, const QColor& b) {
  return std::abs(a.red() - b.red()) <= kRoundingLevels && std::abs(a.green() - b.green()) <= kRoundingLevels &&
         std::abs(a.blue() - b.blue()) <= kRoundingLevels && std::abs(a.alpha() - b.alpha()) <= kRoundingLevels;
}

// The colour in the middle of the application's icon as it now shows.
QColor Shown() {
  const QImage image = QGuiApplication::windowIcon().pixmap(64, 64).toImage();
  if (image.isNull()) return {};
  return image.pixelColor(image.width() / 2, image.height() / 2);
}

// The sizes the application's icon offers the window system, largest first.
std::vector<int> ShownSizes() {
  std::vector<int> sizes;
  for (const QSize& s : QGuiApplication::windowIcon().availableSizes()) sizes.push_back(s.width());
  std::sort(sizes.rbegin(), sizes.rend());
  return sizes;
}

const std::vector<int> kTaskbarSizes{256, 128, 64, 48, 32, 24, 16};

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
  EXPECT_PRED2(SameUpToRounding, Shown(), QColor(Qt::red));

  // A redraw replaces the drawing; the reset still finds the own icon.
  Paint(dock, RGB(0, 255, 0));
  dock.UpdateNow();
  EXPECT_PRED2(SameUpToRounding, Shown(), QColor(Qt::green));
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
  EXPECT_EQ(ShownSizes(), std::vector<int>{32});
}

// Each size comes from its own file: the sizes a taskbar picks from.
TEST_F(DockItemTest, LoadApplicationIconPrefersTheSizedFiles) {
  QTemporaryDir pictures;
  QImage big(256, 256, QImage::Format_ARGB32);
  big.fill(Qt::yellow);
  ASSERT_TRUE(big.save(pictures.filePath("icon.png")));
  for (int size : kTaskbarSizes) {
    QImage icon(size, size, QImage::Format_ARGB32);
    icon.fill(QColor(size - 1, 0, 255 - size + 1));
    ASSERT_TRUE(icon.save(pictures.filePath(QStringLiteral("icon-%1.png").arg(size))));
  }
  SetPictureFolder(pictures.path().toStdString());
  LoadApplicationIcon();

  EXPECT_EQ(ShownSizes(), kTaskbarSizes);
  for (int size : kTaskbarSizes) {
    const QImage shown = QGuiApplication::windowIcon().pixmap(size, size).toImage();
    ASSERT_EQ(shown.size(), QSize(size, size));
    EXPECT_EQ(shown.pixelColor(size / 2, size / 2), QColor(size - 1, 0, 255 - size + 1)) << size;
  }
  // Between two sizes the larger one is scaled down; above them all the largest is scaled up.
  for (const auto& [asked, from] : {std::pair{40, 48}, std::pair{300, 256}}) {
    const QImage shown = QGuiApplication::windowIcon().pixmap(asked, asked).toImage();
    EXPECT_EQ(shown.pixelColor(shown.width() / 2, shown.height() / 2), QColor(from - 1, 0, 255 - from + 1)) << asked;
  }
}

// The tile goes to the taskbar at every size it picks from, each scaled
// smoothly from the whole 512 x 512 drawing: fine stripes of red and blue
// blend into purple instead of leaving one of the two.
TEST_F(DockItemTest, UpdateNowHandsOverTheTileAtTheTaskbarSizes) {
  DockItem dock;
  dock.Graphics().ForeColor(RGB(255, 0, 0));
  dock.Graphics().FillRect(0, 0, 512, 256);
  dock.Graphics().ForeColor(RGB(0, 0, 255));
  for (Int64 x = 1; x < 512; x += 2) dock.Graphics().FillRect(x, 0, 1, 256);  // top half striped
  dock.Graphics().FillRect(0, 256, 512, 256);  // bottom half blue
  dock.UpdateNow();

  ASSERT_EQ(ShownSizes(), kTaskbarSizes);
  for (int size : kTaskbarSizes) {
    const QImage shown = QGuiApplication::windowIcon().pixmap(size, size).toImage();
    ASSERT_EQ(shown.size(), QSize(size, size));
    const QColor stripes = shown.pixelColor(size / 2, size / 4);
    EXPECT_NEAR(stripes.red(), 128, 8) << size;
    EXPECT_NEAR(stripes.blue(), 128, 8) << size;
    EXPECT_PRED2(SameUpToRounding, shown.pixelColor(size / 2, size * 3 / 4), QColor(Qt::blue)) << size;
  }
}

// A taskbar gets the sizes 256 down to 16 in device pixels also on a screen
// scaled by 2 (the window system asks for each size at the screen's scale):
// the drawn tile's and the own icon's.
TEST_F(DockItemTest, TheSizesAreDevicePixelsOnAScaledScreen) {
  QTemporaryDir pictures;
  for (int size : kTaskbarSizes) {
    QImage icon(size, size, QImage::Format_ARGB32);
    icon.fill(Qt::yellow);
    ASSERT_TRUE(icon.save(pictures.filePath(QStringLiteral("icon-%1.png").arg(size))));
  }
  SetPictureFolder(pictures.path().toStdString());
  LoadApplicationIcon();
  const QIcon own = QGuiApplication::windowIcon();
  DockItem dock;
  Paint(dock, RGB(255, 0, 0));
  dock.UpdateNow();
  const QIcon tile = QGuiApplication::windowIcon();
  for (const QIcon& icon : {own, tile})
    for (int size : kTaskbarSizes)
      EXPECT_EQ(icon.pixmap(QSize(size, size), 2.0).size(), QSize(size, size)) << size;
}

// The own icon is set at start-up, before the opening draws the tile: the
// drawing is what shows from then on, nothing handed over later replaces it,
// and the reset gives that own icon back.
TEST_F(DockItemTest, TheOwnIconSetAtStartUpGivesWayToTheDrawing) {
  QTemporaryDir pictures;
  QImage own(32, 32, QImage::Format_ARGB32);
  own.fill(Qt::yellow);
  ASSERT_TRUE(own.save(pictures.filePath("icon.png")));
  SetPictureFolder(pictures.path().toStdString());
  LoadApplicationIcon();
  DockItem dock;
  Paint(dock, RGB(255, 0, 0));
  dock.UpdateNow();
  QCoreApplication::processEvents();
  EXPECT_PRED2(SameUpToRounding, Shown(), QColor(Qt::red));
  dock.ResetIcon();
  EXPECT_EQ(Shown(), QColor(Qt::yellow));
}

}  // namespace
}  // namespace rt
