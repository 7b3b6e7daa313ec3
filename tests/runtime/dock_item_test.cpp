#include "dock_item.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <algorithm>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "first_frame.h"
#include "graphics.h"
#include "internal/picture_image.h"
#include "internal/sized_icon.h"
#include "testing.h"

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

// The sizes the application's icon offers the window system, largest first.
std::vector<int> ShownSizes() {
  std::vector<int> sizes;
  for (const QSize& s : QGuiApplication::windowIcon().availableSizes()) sizes.push_back(s.width());
  std::sort(sizes.rbegin(), sizes.rend());
  return sizes;
}

const std::vector<int> kTaskbarSizes{256, 128, 64, 48, 32, 24, 16};

// Runs `step` inside a running event loop, as the program's start-up runs,
// and keeps the loop going until `done` holds (or a generous limit passes).
void InEventLoop(const std::function<void()>& step, const std::function<bool()>& done) {
  QEventLoop loop;
  QElapsedTimer limit;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (done() || limit.hasExpired(10000)) loop.quit();
  });
  QTimer::singleShot(0, [&] {
    step();
    limit.start();
    poll.start(5);
  });
  loop.exec();
}

// Calls `changed` at each change of the application's icon (once for each
// window it reaches).
class IconChanges : public QObject {
 public:
  explicit IconChanges(std::function<void()> changed) : changed_(std::move(changed)) {
    QCoreApplication::instance()->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::ApplicationWindowIconChange) changed_();
    return false;
  }

 private:
  std::function<void()> changed_;
};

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
  QCoreApplication::processEvents();  // handed over from the event loop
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
  QCoreApplication::processEvents();

  EXPECT_EQ(ShownSizes(), kTaskbarSizes);
  for (int size : kTaskbarSizes) {
    const QImage shown = QGuiApplication::windowIcon().pixmap(size, size).toImage();
    ASSERT_EQ(shown.size(), QSize(size, size));
    EXPECT_EQ(shown.pixelColor(size / 2, size / 2), QColor(size - 1, 0, 255 - size + 1)) << size;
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
    EXPECT_EQ(shown.pixelColor(size / 2, size * 3 / 4), QColor(Qt::blue)) << size;
  }
}

// A drawing changed in part shows, at every size, just as the whole drawing
// would: only the changed part is scaled again, from the sizes made last, and
// what a change touches at odd pixels or at the tile's edges reaches each
// size. The opaque tile and a translucent one both.
TEST_F(DockItemTest, ADrawingChangedInPartShowsAsTheWholeDrawingWould) {
  Picture emblem(7, 5);
  emblem.Graphics().ForeColor(RGB(0, 200, 0));
  emblem.Graphics().FillRect(1, 1, 5, 3);  // transparent at its rim
  const std::vector<std::function<void(Graphics&)>> changes{
      [](Graphics& g) { g.FillRect(37, 51, 9, 13); },
      [](Graphics& g) { g.FillRect(505, 0, 7, 512); },
      [&](Graphics& g) { g.DrawPicture(emblem, 301, 3); },
      [&](Graphics& g) { g.DrawPicture(emblem, 100, 200, 35, 25); },  // enlarged
      [](Graphics& g) { g.FillRect(-4, 509, 20, 10); },
      [](Graphics&) {},
      [](Graphics& g) { g.DrawString("12", 255, 300); },
  };
  for (const Color back : {RGB(250, 250, 240), Color(0x80FFFFFF)}) {
    DockItem dock;
    Paint(dock, back);
    dock.Graphics().ForeColor(RGB(200, 0, 0));
    for (Int64 x = 1; x < 512; x += 3) dock.Graphics().FillRect(x, 0, 1, 512);
    dock.UpdateNow();
    for (std::size_t i = 0; i < changes.size(); ++i) {
      dock.Graphics().ForeColor(i % 2 ? RGB(0, 0, 230) : RGB(255, 255, 0));
      changes[i](dock.Graphics());
      dock.UpdateNow();
      TileIcon fresh;
      fresh.Make(ImageOf(dock.Tile()));
      const QIcon whole = fresh.Icon();
      for (int size : kTaskbarSizes)
        ASSERT_EQ(QGuiApplication::windowIcon().pixmap(size, size).toImage(),
                  whole.pixmap(size, size).toImage())
            << "change " << i << ", size " << size << ", background " << back;
    }
  }
}

// While the program starts, the first frame goes first: the tile drawn
// during the opening reaches the window system once a window has shown, and
// only the last icon asked for does.
TEST_F(DockItemTest, BeforeTheFirstFrameTheLastIconWaitsForIt) {
  IconsWaitForFirstFrame();
  DockItem dock;
  QWidget window;
  QColor duringOpening;
  InEventLoop(
      [&] {
        Paint(dock, RGB(255, 0, 0));
        dock.UpdateNow();
        Paint(dock, RGB(0, 255, 0));
        dock.UpdateNow();
        EXPECT_TRUE(dock.ShowsDrawing());
        duringOpening = Shown();
        window.show();
      },
      [] { return Shown() != QColor(Qt::blue); });
  EXPECT_EQ(duringOpening, QColor(Qt::blue));
  EXPECT_EQ(Shown(), QColor(Qt::green));

  // After the first frame an update shows at once, and the reset finds the
  // icon that showed before the opening's drawing.
  Paint(dock, RGB(255, 0, 0));
  dock.UpdateNow();
  EXPECT_EQ(Shown(), QColor(Qt::red));
  dock.ResetIcon();
  EXPECT_EQ(Shown(), QColor(Qt::blue));
}

// Work asked to wait for the first frame runs after it, in order, before the
// icons wait no more: a tile drawn by such a step is the one icon handed over,
// not the own icon first. Outside the event loop nothing waits.
TEST_F(DockItemTest, StepsAfterTheFirstFrameRunBeforeTheIconGoes) {
  std::vector<std::string> ran;
  AfterFirstFrame([&] { ran.push_back("at once"); });
  EXPECT_EQ(ran, std::vector<std::string>{"at once"});
  ran.clear();

  IconsWaitForFirstFrame();
  QTemporaryDir pictures;
  QImage own(32, 32, QImage::Format_ARGB32);
  own.fill(Qt::yellow);
  ASSERT_TRUE(own.save(pictures.filePath("icon.png")));
  SetPictureFolder(pictures.path().toStdString());
  DockItem dock;
  QWidget window;
  std::vector<QColor> handedOver;
  IconChanges changes([&] {
    if (handedOver.empty() || handedOver.back() != Shown()) handedOver.push_back(Shown());
  });
  std::vector<std::string> beforeTheFrame;
  LoadApplicationIcon();  // as at start-up: its hand-over is asked for first
  InEventLoop(
      [&] {
        AfterFirstFrame([&] {
          ran.push_back("draw");
          Paint(dock, RGB(255, 0, 0));
          dock.UpdateNow();
        });
        AfterFirstFrame([&] { ran.push_back("second"); });
        window.show();
        beforeTheFrame = ran;
      },
      [&] { return !handedOver.empty(); });
  EXPECT_TRUE(beforeTheFrame.empty());
  EXPECT_EQ(ran, (std::vector<std::string>{"draw", "second"}));
  EXPECT_EQ(handedOver, std::vector<QColor>{QColor(Qt::red)});

  // Once the frame is out a step runs at once, and the reset finds the own icon.
  AfterFirstFrame([&] { ran.push_back("late"); });
  EXPECT_EQ(ran.back(), "late");
  dock.ResetIcon();
  EXPECT_EQ(Shown(), QColor(Qt::yellow));
}

}  // namespace
}  // namespace rt
