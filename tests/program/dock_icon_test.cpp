// The Dock icon: the month face and the date faces as drawn into the tile,
// the emblem, and which events redraw it.
#include "calendar_fixture.h"

#include <QImage>
#include <QRect>

#include <algorithm>
#include <string>
#include <vector>

#include "app.h"
#include "dock_item.h"
#include "internal/picture_image.h"
#include "module1.h"
#include "pictures.h"

namespace {

rt::DockItem& Dock() { return App()->DockItem(); }
QImage TileImage() { return rt::ImageOf(Dock().Tile()); }

// The band above the emblem's rows, where the faces put their text.
const QRect kFaceBand(0, 0, 512, 384);

int Count(const QImage& image, const QRect& area, QRgb colour) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (image.pixel(x, y) == colour) ++n;
  return n;
}

int CountOther(const QImage& image, const QRect& area, QRgb colour) {
  return int(area.width()) * area.height() - Count(image, area, colour);
}

// The emblem's opaque pixels, and how many of them the tile's bottom-right
// square shows unchanged.
std::pair<int, int> EmblemPixelsShown(const QImage& tile) {
  const QImage& emblem = rt::ImageOf(*Tarv3());
  int opaque = 0, shown = 0;
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 128; ++x) {
      if (qAlpha(emblem.pixel(x, y)) != 255) continue;
      ++opaque;
      if (tile.pixel(384 + x, 384 + y) == emblem.pixel(x, y)) ++shown;
    }
  return {opaque, shown};
}

constexpr QRgb kRed = 0xFFFF0000, kBlue = 0xFF0000FF, kBlack = 0xFF000000, kWhite = 0xFFFFFFFF;

class DockIconTest : public CalendarTest {
 protected:
  void SetUp() override {
    CalendarTest::SetUp();
    UseShippedPictures();
  }

  // Opens with the Dock date on in this style and background, as a start
  // from such preferences does; the opening draws the tile.
  rt::Ref<class Window1> OpenWithDock(Int64 style, Int64 red = 255, Int64 green = 255, Int64 blue = 255) {
    PrefsLines prefs;
    prefs.dock = "True";
    prefs.style = rt::Str(style);
    prefs.red = rt::Str(red);
    prefs.green = rt::Str(green);
    prefs.blue = rt::Str(blue);
    WritePrefs(prefs.Lines());
    return Open();
  }

  // A redraw by a Dock setting: the strip's box off and on again.
  static void RetickDock(class Window1& w) {
    w.CheckBox1()->Value(false);
    w.CheckBox1()->Value(true);
  }
};

// The month face: the background colour where nothing is written, the era
// text at five times its place, and the emblem over the bottom-right square.
TEST_F(DockIconTest, MonthFaceOverTheBackgroundWithTheEmblem) {
  OpenWithDock(0, 40, 90, 160);  // December 2026: its sixth row is empty
  ASSERT_EQ(Dock().Updates(), 1);
  ASSERT_TRUE(Dock().ShowsDrawing());
  const QImage tile = TileImage();
  const QRgb background = qRgb(40, 90, 160);

  EXPECT_EQ(Count(tile, QRect(0, 0, 512, 15), background), 512 * 15) << "above every text";
  EXPECT_EQ(Count(tile, QRect(0, 470, 384, 42), background), 384 * 42) << "the empty sixth row";
  EXPECT_GT(CountOther(tile, QRect(15, 40, 186, 36), background), 50) << "the era text";
  EXPECT_GT(CountOther(tile, QRect(20, 150, 460, 300), background), 500) << "the day numbers";

  const auto [opaque, shown] = EmblemPixelsShown(tile);
  EXPECT_GT(opaque, 1000);
  EXPECT_EQ(shown, opaque);
}

struct DateFace {
  const char* name;
  Int64 style;
  Int64 year, month, day;
  QRgb colour;
};
void PrintTo(const DateFace& f, std::ostream* os) { *os << f.name; }

class DockDateFaces : public DockIconTest, public testing::WithParamInterface<DateFace> {};

// The date faces write in the colour of today's cell.
TEST_P(DockDateFaces, WriteInTodaysColour) {
  const DateFace& f = GetParam();
  SetNow(f.year, f.month, f.day);
  OpenWithDock(f.style);
  const QImage tile = TileImage();

  EXPECT_GT(Count(tile, kFaceBand, f.colour), 200);
  for (const QRgb other : {kRed, kBlue, kBlack}) {
    if (other != f.colour) {
      EXPECT_EQ(Count(tile, kFaceBand, other), 0) << std::hex << other;
    }
  }
  const auto [opaque, shown] = EmblemPixelsShown(tile);
  EXPECT_EQ(shown, opaque);
}

INSTANTIATE_TEST_SUITE_P(
    Days, DockDateFaces,
    testing::Values(DateFace{"DayOnASunday", 2, 2026, 12, 13, kRed},
                    DateFace{"DayOnASaturday", 2, 2026, 12, 12, kBlue},
                    DateFace{"DayOnAMonday", 2, 2026, 12, 14, kBlack},
                    DateFace{"DayOnAHolidayMonday", 2, 2026, 11, 23, kRed},
                    DateFace{"MonthDayWeekdayOnATuesday", 1, 2026, 3, 3, kBlack},
                    DateFace{"MonthDayWeekdayOnAHolidayWednesday", 1, 2026, 2, 11, kRed},
                    DateFace{"WeekdayOnASaturday", 3, 2026, 12, 12, kBlue},
                    DateFace{"WeekdayOnAThursday", 3, 2026, 12, 10, kBlack}),
    [](const auto& info) { return std::string(info.param.name); });

// A line of ink on a date face, in the day picture's pixels (the tile's
// divided by four): its rows and columns.
struct InkBand {
  double top, bottom, left, right;
};

// Rows of the tile, outside the emblem's square, that hold ink (pixels at
// least half way from the white background to any of the faces' inks),
// grouped into bands of consecutive rows.
std::vector<InkBand> InkBands(const QImage& tile) {
  const auto ink = [&](int x, int y) {
    const QRgb p = tile.pixel(x, y);
    return (255 - qRed(p)) + (255 - qGreen(p)) + (255 - qBlue(p)) > 192;
  };
  std::vector<InkBand> bands;
  bool open = false;
  for (int y = 0; y < 512; ++y) {
    int left = 512, right = -1;
    for (int x = 0; x < 512; ++x)
      if (!(x >= 384 && y >= 384) && ink(x, y)) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
    if (right < 0) {
      open = false;
      continue;
    }
    if (!open) bands.push_back({y / 4.0, y / 4.0, left / 4.0, right / 4.0});
    InkBand& b = bands.back();
    b.bottom = (y + 1) / 4.0;
    b.left = std::min(b.left, left / 4.0);
    b.right = std::max(b.right, (right + 1) / 4.0);
    open = true;
  }
  return bands;
}

// How tall a line's ink stands, in ems: kanji and parentheses nearly the
// whole em, digits alone their cap height.
std::pair<double, double> InkHeightEms(const std::string& line) {
  const bool ascii_only = std::all_of(line.begin(), line.end(), [](char c) { return (c & 0x80) == 0; });
  return ascii_only ? std::pair{0.69, 0.82} : std::pair{0.75, 1.0};
}

// The advance of a line in ems: one for each full-width character, a little
// over a half for each ASCII one (proportional fonts draw digits wider).
double Ems(const std::string& line) {
  double ems = 0;
  for (unsigned char c : line) {
    if (c < 0x80) ems += 0.6;
    else if (c >= 0xC0) ems += 1;
  }
  return ems;
}

// A date face as the day picture should show it: its lines, the size, and
// the first line's baseline start.
struct FaceText {
  const char* name;
  Int64 style;
  Int64 year, month, day;
  std::vector<std::string> lines;
  double size, x, y;
};
void PrintTo(const FaceText& f, std::ostream* os) { *os << f.name; }

class DockFaceText : public DockIconTest, public testing::WithParamInterface<FaceText> {};

// Each line of text is a band of ink of the face's size: its left edge at x
// (give or take the first glyph's own margin), the first line standing on
// the baseline, the next ones a line lower each, each as wide as its
// characters at that size. Loose enough for any of the Japanese fonts the
// runtime takes for "Osaka".
TEST_P(DockFaceText, LinesOfInkAtTheirSizeAndPlace) {
  const FaceText& f = GetParam();
  SetNow(f.year, f.month, f.day);
  OpenWithDock(f.style);
  const std::vector<InkBand> bands = InkBands(TileImage());
  ASSERT_EQ(bands.size(), f.lines.size()) << "lines of ink";
  // The first line stands on the baseline; some kanji reach a little below it.
  EXPECT_GE(bands[0].bottom, f.y - 0.05 * f.size - 1) << "the first line's baseline";
  EXPECT_LE(bands[0].bottom, f.y + 0.1 * f.size + 1) << "the first line's baseline";
  for (std::size_t i = 0; i < bands.size(); ++i) {
    SCOPED_TRACE(f.lines[i]);
    const InkBand& b = bands[i];
    EXPECT_GE(b.left, f.x - 1);
    EXPECT_LE(b.left, f.x + 0.12 * f.size + 1);
    const double height = b.bottom - b.top;
    const auto [low, high] = InkHeightEms(f.lines[i]);
    EXPECT_GE(height, low * f.size);
    EXPECT_LE(height, high * f.size);
    const double width = b.right - b.left;
    EXPECT_GE(width, 0.6 * Ems(f.lines[i]) * f.size);
    EXPECT_LE(width, 1.1 * Ems(f.lines[i]) * f.size);
    if (i > 0) {
      const double step = b.bottom - bands[i - 1].bottom;
      EXPECT_GE(step, 0.9 * f.size) << "a line lower";
      EXPECT_LE(step, 1.5 * f.size) << "a line lower";
    }
  }
  const auto [opaque, shown] = EmblemPixelsShown(TileImage());
  EXPECT_EQ(shown, opaque) << "the emblem over the bottom-right square";
}

INSTANTIATE_TEST_SUITE_P(
    Faces, DockFaceText,
    testing::Values(
        FaceText{"MonthDayWeekday", 1, 2026, 3, 3, {"3　月", "3　日", "(火)"}, 30, 30, 35},
        FaceText{"TwoDigitMonthAndDay", 1, 2026, 12, 13, {"12　月", "13　日", "(日)"}, 30, 30, 35},
        FaceText{"OneDigitDay", 2, 2026, 12, 8, {"8"}, 86, 35, 90},
        FaceText{"TwoDigitDay", 2, 2026, 12, 18, {"18"}, 86, 10, 90},
        FaceText{"WeekdaySaturday", 3, 2026, 12, 12, {"土"}, 98, 18, 90},
        FaceText{"WeekdayThursday", 3, 2026, 12, 10, {"木"}, 98, 18, 90}),
    [](const auto& info) { return std::string(info.param.name); });

// The leftmost written column of the face band.
int LeftmostInk(const QImage& tile, QRgb background) {
  for (int x = 0; x < 512; ++x)
    for (int y = 0; y < 384; ++y)
      if (tile.pixel(x, y) != background) return x;
  return -1;
}

// A one-digit day starts at x 35 of the day picture, a two-digit one at 10.
TEST_F(DockIconTest, DayNumberStartsFurtherRightWithOneDigit) {
  SetNow(2026, 12, 8);
  auto w = OpenWithDock(2);
  const int one_digit = LeftmostInk(TileImage(), kWhite);
  SetNow(2026, 12, 18);
  w->Check_Day();
  const int two_digits = LeftmostInk(TileImage(), kWhite);
  EXPECT_GE(one_digit, 35 * 4);
  EXPECT_GE(two_digits, 10 * 4);
  EXPECT_LT(two_digits, 25 * 4);
}

// Only a change of day, with the Dock date on, redraws by itself.
TEST_F(DockIconTest, ChangeOfDayRedrawsOnceWhileTheDockDateIsOn) {
  auto w = OpenWithDock(0);
  ASSERT_EQ(Dock().Updates(), 1);
  w->Check_Day();  // the same day
  EXPECT_EQ(Dock().Updates(), 1);
  SetNow(2026, 12, 13);
  w->Check_Day();
  EXPECT_EQ(Dock().Updates(), 2);
}

TEST_F(DockIconTest, NothingTouchesTheTileWhileTheDockDateIsOff) {
  auto w = Open();
  SetNow(2026, 12, 13);
  w->Check_Day();
  EXPECT_EQ(Dock().Updates(), 0);
  EXPECT_EQ(Dock().Resets(), 0);
  EXPECT_FALSE(Dock().ShowsDrawing());
}

// Navigation leaves the tile alone; a redraw by a Dock setting draws the month
// in view, and back on today's month the very same face as before.
TEST_F(DockIconTest, MonthFaceFollowsTheShownMonthAtItsNextRedraw) {
  auto w = OpenWithDock(0);
  const QImage today_face = TileImage();

  w->PointerPressed(70, 5);  // next month
  w->PointerReleased(70, 5);
  ASSERT_EQ(w->TukTxt()->Text(), "1");
  EXPECT_EQ(Dock().Updates(), 1);
  EXPECT_EQ(TileImage(), today_face);

  RetickDock(*w);
  EXPECT_EQ(Dock().Updates(), 2);
  EXPECT_NE(TileImage(), today_face);

  w->PointerPressed(30, 5);  // previous month: today's again
  w->PointerReleased(30, 5);
  ASSERT_EQ(w->TukTxt()->Text(), "12");
  EXPECT_EQ(Dock().Updates(), 2);
  RetickDock(*w);
  EXPECT_EQ(TileImage(), today_face);
}

// A new background or style waits for the next redraw.
TEST_F(DockIconTest, NewColourAndStyleShowAtTheNextRedraw) {
  auto w = OpenWithDock(0);
  picked_color = rt::RGB(0, 128, 0);
  w->PushButton1()->Push();
  w->RadioButton1(2)->Value(true);
  EXPECT_EQ(Dock().Updates(), 1);
  EXPECT_EQ(Count(TileImage(), QRect(0, 0, 512, 15), kWhite), 512 * 15);

  SetNow(2026, 12, 13);
  w->Check_Day();
  const QImage tile = TileImage();
  EXPECT_EQ(tile.pixel(5, 5), qRgb(0, 128, 0));
  EXPECT_GT(Count(tile, kFaceBand, kRed), 200) << "the day number of a Sunday";
}

}  // namespace
