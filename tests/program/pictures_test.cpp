// The sixteen picture accessors: each loads its own file once and keeps it;
// a missing file gives nil and is tried again at the next use.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

#include "calendar_fixture.h"
#include "picture.h"
#include "pictures.h"
#include "testing.h"

namespace {

namespace fs = std::filesystem;

using Accessor = rt::Ref<rt::Picture> (*)();
const std::pair<const char*, Accessor> kPictures[] = {
    {"BakYea", BakYea},   {"BakYea2", BakYea2},   {"BakMon", BakMon}, {"BakMon2", BakMon2},
    {"Reset", Reset},     {"Reset2", Reset2},     {"NextMon", NextMon}, {"NextMon2", NextMon2},
    {"NextYea", NextYea}, {"NextYea2", NextYea2}, {"smal", smal},     {"smal2", smal2},
    {"Set", Set},         {"Set2", Set2},         {"Blank", Blank},   {"Tarv3", Tarv3},
};

// A pictures folder of the test's own, filled file by file.
class PicturesTest : public CalendarTest {
 protected:
  void SetUp() override {
    CalendarTest::SetUp();
    std::string path = (fs::temp_directory_path() / "tarv-pictures-XXXXXX").string();
    ASSERT_TRUE(mkdtemp(path.data()));
    folder = path;
    rt::SetPictureFolder(folder.string());
  }
  void TearDown() override {
    rt::SetPictureFolder(std::nullopt);
    fs::remove_all(folder);
    CalendarTest::TearDown();
  }
  void Ship(const std::string& name) const {
    fs::copy_file(ShippedPictures() / (name + ".png"), folder / (name + ".png"));
  }
  void ShipAllBut(const std::string& missing) const {
    for (const auto& [name, accessor] : kPictures)
      if (name != missing) Ship(name);
  }
  // Presses and releases the mouse at a point of the window.
  static void Click(class Window1& w, Int64 x, Int64 y) {
    w.PointerPressed(x, y);
    w.PointerReleased(x, y);
  }

  fs::path folder;
};

// Files arriving one by one: each accessor picks up its own file at its next
// use, keeps it from then on, and the ones still missing try again each time.
TEST_F(PicturesTest, EachAccessorLoadsItsOwnFileOnceAndRetriesWhileMissing) {
  const Int64 start = rt::PictureFileReads();
  for (const auto& [name, accessor] : kPictures) EXPECT_FALSE(accessor()) << name;
  EXPECT_EQ(rt::PictureFileReads() - start, 16);

  std::size_t shipped = 0;
  for (const auto& [name, accessor] : kPictures) {
    Ship(name);
    ++shipped;
    const Int64 before = rt::PictureFileReads();
    std::size_t loaded = 0;
    for (const auto& [other, otherAccessor] : kPictures)
      if (otherAccessor()) ++loaded;
    EXPECT_EQ(loaded, shipped) << "after shipping " << name;
    // The new file and the still missing ones are read; the kept ones are not.
    EXPECT_EQ(rt::PictureFileReads() - before, Int64(16 - shipped + 1)) << "after shipping " << name;
  }

  const Int64 before = rt::PictureFileReads();
  for (const auto& [name, accessor] : kPictures) {
    auto first = accessor();
    EXPECT_EQ(accessor().get(), first.get()) << name;
  }
  EXPECT_EQ(rt::PictureFileReads(), before);
  EXPECT_EQ(Tarv3()->Width(), 128);
  EXPECT_EQ(BakMon()->Width(), 25);
}

// Building loads the seven normal faces, the opening reuses them, and the
// buttons swap held pictures: the files are not read again.
TEST_F(PicturesTest, ButtonsSwapHeldPicturesWithoutReadingFilesAgain) {
  ShipAllBut("");
  const Int64 start = rt::PictureFileReads();
  auto w = Open();
  EXPECT_EQ(rt::PictureFileReads() - start, 7);
  EXPECT_EQ(w->Canvas1()->Backdrop().get(), BakYea().get());
  EXPECT_EQ(w->Canvas6()->Backdrop().get(), smal().get());
  EXPECT_EQ(w->Canvas7()->Backdrop().get(), Set().get());

  const std::pair<Int64, Int64> buttons[] = {{5, 5}, {30, 5}, {50, 5}, {70, 5}, {90, 5}};  // Canvas1..5
  for (const auto& [x, y] : buttons) Click(*w, x, y);
  EXPECT_EQ(rt::PictureFileReads() - start, 12);  // and the five pressed faces
  for (const auto& [x, y] : buttons) Click(*w, x, y);
  EXPECT_EQ(rt::PictureFileReads() - start, 12);
  EXPECT_EQ(w->Canvas2()->Backdrop().get(), BakMon().get());
}

// Without BakYea.png the window is still built and opened; Canvas1 shows no
// picture, and every later use tries the file again until it can be read.
TEST_F(PicturesTest, AMissingPictureIsTriedAgainUntilItLoads) {
  ShipAllBut("BakYea");
  auto w = Open();
  EXPECT_FALSE(w->Canvas1()->Backdrop());
  EXPECT_TRUE(w->Canvas2()->Backdrop());

  Int64 reads = rt::PictureFileReads();
  EXPECT_FALSE(BakYea());
  EXPECT_EQ(rt::PictureFileReads(), reads + 1);

  // A month redisplay and a release of Canvas1 each try again.
  reads = rt::PictureFileReads();
  w->Disp_Day();
  EXPECT_GT(rt::PictureFileReads(), reads);
  EXPECT_FALSE(w->Canvas1()->Backdrop());
  reads = rt::PictureFileReads();
  Click(*w, 5, 5);
  EXPECT_GT(rt::PictureFileReads(), reads);
  EXPECT_FALSE(w->Canvas1()->Backdrop());

  Ship("BakYea");
  w->Disp_Day();
  auto loaded = w->Canvas1()->Backdrop();
  ASSERT_TRUE(loaded);
  reads = rt::PictureFileReads();
  EXPECT_EQ(BakYea().get(), loaded.get());
  Click(*w, 5, 5);
  EXPECT_EQ(w->Canvas1()->Backdrop().get(), loaded.get());
  EXPECT_EQ(rt::PictureFileReads(), reads);
}

}  // namespace
