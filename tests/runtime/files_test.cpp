#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "files_fixture.h"
#include "folder_item.h"
#include "io_error.h"
#include "special_folder.h"
#include "testing.h"
#include "text_streams.h"

namespace rt {
namespace {

TEST_F(FilesTest, ChildIsNilOnlyWhereNoFolderCanBe) {
  fs::create_directory(Dir() / "Hollowcrag");
  Write(Dir() / "file", "x");

  const auto existing = Folder().Child("Hollowcrag");
  ASSERT_TRUE(existing);
  EXPECT_TRUE(existing->Directory());
  const auto unborn = existing->Child("Tarv prefs");
  ASSERT_TRUE(unborn);
  EXPECT_FALSE(unborn->Exists());
  EXPECT_EQ(fs::path(unborn->NativePath()), Dir() / "Hollowcrag" / "Tarv prefs");

  // A folder that does not exist yet may still be made by a save.
  const auto inMissing = Folder().Child("Missing")->Child("Tarv prefs");
  ASSERT_TRUE(inMissing);
  EXPECT_EQ(fs::path(inMissing->NativePath()), Dir() / "Missing" / "Tarv prefs");
  EXPECT_FALSE(fs::exists(Dir() / "Missing"));

  EXPECT_FALSE(Folder().Child("file")->Child("x"));
  for (const char* notAName : {"", ".", "..", "a/b"}) EXPECT_FALSE(Folder().Child(notAName)) << notAName;
}

TEST_F(FilesTest, StreamsAreNilWhereNoFileCanBeOpenedOrMade) {
  fs::create_directory(Dir() / "folder");
  Write(Dir() / "Hollowcrag", "a file, not a folder");
  EXPECT_FALSE(Folder().Child("missing")->OpenAsTextFile());
  EXPECT_FALSE(Folder().Child("folder")->OpenAsTextFile());
  EXPECT_FALSE(Folder().Child("folder")->CreateTextFile());
  EXPECT_FALSE(FolderItem(Dir() / "Hollowcrag" / "Tarv prefs").CreateTextFile());
  EXPECT_FALSE(FolderItem(Dir() / "Hollowcrag" / "deeper" / "Tarv prefs").CreateTextFile());
  EXPECT_EQ(Read(Dir() / "Hollowcrag"), "a file, not a folder");
  EXPECT_EQ(Entries().size(), 2u);
}

// Only a regular file is read, and only its first 64 KiB: whatever else is
// put in the file's place neither blocks nor fills the memory.
TEST_F(FilesTest, ReadingTakesOnlyARegularFile) {
  const fs::path path = Dir() / "Tarv prefs";
  struct Case { const char* name; std::function<void()> make; };
  const Case cases[] = {
      {"fifo", [&] { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0) << std::strerror(errno); }},
      {"link to /dev/zero", [&] { fs::create_symlink("/dev/zero", path); }},
      {"link to /dev/null", [&] { fs::create_symlink("/dev/null", path); }},
      {"folder", [&] { fs::create_directory(path); }},
      {"dangling link", [&] { fs::create_symlink(Dir() / "nowhere", path); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(path);
    c.make();
    EXPECT_FALSE(Folder().Child("Tarv prefs")->OpenAsTextFile());
  }

  fs::remove_all(path);
  Write(Dir() / "real", "25\n-300\n");
  fs::create_symlink(Dir() / "real", path);  // a link to a regular file is read
  auto linked = Folder().Child("Tarv prefs")->OpenAsTextFile();
  ASSERT_TRUE(linked);
  EXPECT_EQ(linked->ReadLine(), "25");
}

TEST_F(FilesTest, ReadingStopsAfterTheFirst64KiB) {
  const std::size_t limit = TextInputStream::kReadLimit;
  EXPECT_EQ(limit, 64u * 1024);
  // The limit's last byte ends the first line; the second lies past it.
  Write(Dir() / "big", std::string(limit - 1, '7') + "\nTrue\n" + std::string(limit, 'x'));
  auto in = Folder().Child("big")->OpenAsTextFile();
  ASSERT_TRUE(in);
  EXPECT_EQ(in->ReadLine(), std::string(limit - 1, '7'));
  EXPECT_TRUE(in->EndOfFile());
  EXPECT_EQ(in->ReadLine(), "");
}

TEST_F(FilesTest, NineLinesRoundTripAndReplaceTheOldFileWhole) {
  const auto item = Folder().Child("Tarv prefs");
  Write(item->NativePath(), "an older, longer file\nwith\nmore\nlines\nthan\nthe\nnew\none\nhas\nand\nmore\n");
  const std::vector<std::string> lines = {"25", "-300", "255", "0", "0", "False", "80", "True", "2"};

  auto out = item->CreateTextFile();
  ASSERT_TRUE(out);
  for (const auto& line : lines) out->WriteLine(line);
  out->Close();
  out->Close();  // a second close changes nothing
  EXPECT_THROW(out->WriteLine("late"), IOException);
  EXPECT_EQ(Read(item->NativePath()), "25\n-300\n255\n0\n0\nFalse\n80\nTrue\n2\n");

  auto in = item->OpenAsTextFile();
  ASSERT_TRUE(in);
  for (const auto& line : lines) EXPECT_EQ(in->ReadLine(), line);
  EXPECT_TRUE(in->EndOfFile());
  EXPECT_EQ(in->ReadLine(), "");
  in->Close();
  EXPECT_EQ(in->ReadLine(), "");
}

TEST_F(FilesTest, ReadLineAcceptsEveryLineEnding) {
  struct Case { std::string bytes; std::vector<std::string> lines; };
  const Case cases[] = {
      {"1\r\n2\r\n", {"1", "2"}},
      {"1\r2\r", {"1", "2"}},
      {"1\n\r\n\r2", {"1", "", "", "2"}},  // empty lines of each ending; no ending at the end
      {"True\r\n\r\n", {"True", ""}},
      {"", {}},
  };
  for (const auto& c : cases) {
    Write(Dir() / "f", c.bytes);
    auto in = Folder().Child("f")->OpenAsTextFile();
    ASSERT_TRUE(in);
    for (const auto& line : c.lines) EXPECT_EQ(in->ReadLine(), line) << testing::PrintToString(c.bytes);
    EXPECT_TRUE(in->EndOfFile()) << testing::PrintToString(c.bytes);
    EXPECT_EQ(in->ReadLine(), "");
  }
}

TEST_F(FilesTest, OldFileSurvivesAStreamThatIsNotClosed) {
  const auto item = Folder().Child("Tarv prefs");
  Write(item->NativePath(), "old\n");
  {
    auto out = item->CreateTextFile();
    ASSERT_TRUE(out);
    out->WriteLine("new");
    EXPECT_EQ(Read(item->NativePath()), "old\n");  // nothing replaced before Close
  }
  EXPECT_EQ(Read(item->NativePath()), "old\n");
  EXPECT_EQ(Entries(), std::vector<std::string>{"Tarv prefs"});  // no temporary file left
}

TEST_F(FilesTest, CloseReportsAFileThatCannotBePutInPlace) {
  fs::create_directory(Dir() / "Hollowcrag");
  auto out = FolderItem(Dir() / "Hollowcrag" / "Tarv prefs").CreateTextFile();
  ASSERT_TRUE(out);
  out->WriteLine("25");
  fs::remove_all(Dir() / "Hollowcrag");
  EXPECT_THROW(out->Close(), IOException);
}

// Whatever step fails (a full disk part-way through the lines, the flush,
// the rename), the old file stays byte for byte and no temporary file is
// left; the failure is reported.
TEST_F(FilesTest, SaveFailingAtAnyStepLeavesTheOldFile) {
  struct Case { const char* name; FileFault fault; };
  const Case cases[] = {
      {"first write", {FileStep::Write, 1, ENOSPC}},
      {"fifth write", {FileStep::Write, 5, ENOSPC}},
      {"last write", {FileStep::Write, 9, EDQUOT}},
      {"permissions", {FileStep::Mode, 1, EPERM}},
      {"flush", {FileStep::Sync, 1, EIO}},
      {"close", {FileStep::Close, 1, ENOSPC}},
      {"rename", {FileStep::Rename, 1, EXDEV}},
  };
  const std::string old = "40\n50\n0\n0\n0\nFalse\n100\nFalse\n0\n";
  const auto item = Folder().Child("Tarv prefs");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Write(item->NativePath(), old);
    fs::permissions(item->NativePath(), fs::perms(0640));
    SetFileFault(c.fault);
    auto out = item->CreateTextFile();
    ASSERT_TRUE(out);
    EXPECT_THROW(
        {
          for (const char* line : {"25", "-300", "255", "0", "0", "False", "80", "True", "2"}) out->WriteLine(line);
          out->Close();
        },
        IOException);
    EXPECT_THROW(out->Close(), IOException);  // a failed save never turns into a success
    SetFileFault({});
    EXPECT_EQ(Read(item->NativePath()), old);
    EXPECT_EQ(ModeOf(item->NativePath()), 0640u);
    EXPECT_EQ(Entries(), std::vector<std::string>{"Tarv prefs"});
  }
}

// A save clears only its own temporary files that no save can still be
// writing: one that a killed save left. Copies the user made by hand, whatever
// their names, and another copy's save in flight stay.
TEST_F(FilesTest, SaveClearsOnlyItsOwnStaleTemporaryFiles) {
  struct Case {
    const char* name;
    int minutes_old;
    bool cleared;
  };
  const Case cases[] = {
      {".Tarv prefs.saving-Ab12Cd", 2, true},  // a killed save's
      {".Tarv prefs.saving-000000", 60 * 24 * 30, true},
      {".Tarv prefs.saving-Xy34Ef", 0, false},  // another copy is writing it
      {"Tarv prefs.Backup", 2, false},          // copies made by hand
      {"Tarv prefs.202612", 2, false},
      {"Tarv prefs.bak001", 2, false},
      {"Tarv prefs.backup", 2, false},
      {"Tarv prefs.qX3vBz", 2, false},
      {".Tarv prefs.saving-Ab12C", 2, false},    // not the pattern: too short
      {".Tarv prefs.saving-Ab12Cde", 2, false},  // too long
      {".Other.saving-Ab12Cd", 2, false},        // another file's
  };
  for (const auto& c : cases) {
    Write(Dir() / c.name, "keep");
    const auto written = fs::file_time_type::clock::now() - std::chrono::minutes(c.minutes_old);
    fs::last_write_time(Dir() / c.name, written);
  }
  fs::create_directory(Dir() / ".Tarv prefs.saving-folder");  // not a plain file
  fs::last_write_time(Dir() / ".Tarv prefs.saving-folder",
                      fs::file_time_type::clock::now() - std::chrono::hours(1));

  SaveNineLines(*Folder().Child("Tarv prefs"));
  for (const auto& c : cases) EXPECT_EQ(!fs::exists(Dir() / c.name), c.cleared) << c.name;
  EXPECT_TRUE(fs::is_directory(Dir() / ".Tarv prefs.saving-folder"));
  EXPECT_EQ(Read(Dir() / "Tarv prefs"), "25\n-300\n255\n0\n0\nFalse\n80\nTrue\n2\n");
}

// Two copies of the program save at once (a person started it twice): each
// save succeeds, and the file is whole, as the save that finished last wrote it.
TEST_F(FilesTest, TwoSavesAtOnceBothSucceed) {
  for (const bool first_finishes_first : {true, false}) {
    SCOPED_TRACE(first_finishes_first ? "the first to start finishes first"
                                      : "the first to start finishes last");
    const auto item = Folder().Child("Tarv prefs");
    auto first = item->CreateTextFile();
    ASSERT_TRUE(first);
    first->WriteLine("40");
    auto second = item->CreateTextFile();  // starts while the first one writes
    ASSERT_TRUE(second);
    second->WriteLine("25");
    first->WriteLine("50");
    second->WriteLine("-300");
    auto& early = first_finishes_first ? first : second;
    auto& late = first_finishes_first ? second : first;
    EXPECT_NO_THROW(early->Close());
    EXPECT_NO_THROW(late->Close());
    EXPECT_EQ(Read(item->NativePath()), first_finishes_first ? "25\n-300\n" : "40\n50\n");
    EXPECT_EQ(Entries(), std::vector<std::string>{"Tarv prefs"});
  }
}

// A save keeps the file's permission bits (a read-only file too: the
// rename needs only the folder's); a new file is private to the user.
TEST_F(FilesTest, SaveKeepsThePermissionBits) {
  const auto item = Folder().Child("Tarv prefs");
  SaveNineLines(*item);
  EXPECT_EQ(ModeOf(item->NativePath()), 0600u);
  for (mode_t mode : {0444u, 0640u, 0604u, 0600u}) {
    fs::permissions(item->NativePath(), fs::perms(mode));
    SaveNineLines(*item);
    EXPECT_EQ(ModeOf(item->NativePath()), mode) << std::oct << mode;
  }
}

TEST_F(FilesTest, SaveMakesTheMissingFoldersPrivate) {
  const mode_t mask = umask(022);
  const fs::path file = Dir() / "config" / "Hollowcrag" / "Tarv prefs";
  SaveNineLines(FolderItem(file));
  umask(mask);
  EXPECT_EQ(ModeOf(Dir() / "config"), 0700u);
  EXPECT_EQ(ModeOf(Dir() / "config" / "Hollowcrag"), 0700u);
  EXPECT_EQ(Read(file), "25\n-300\n255\n0\n0\nFalse\n80\nTrue\n2\n");
}

TEST_F(FilesTest, MacCodesRoundTripWhereTheFileSystemKeepsThem) {
  Write(Dir() / "Tarv prefs", "25\n");
  FolderItem item(Dir() / "Tarv prefs");
  FolderItem missing(Dir() / "missing");
  missing.MacCreator("Tarv");  // quietly nothing
  EXPECT_EQ(missing.MacType(), "");
  EXPECT_EQ(item.MacCreator(), "");

  if (setxattr(item.NativePath().c_str(), "user.probe", "x", 1, 0) != 0)
    GTEST_SKIP() << "no user extended attributes here: " << std::strerror(errno);
  item.MacCreator("Tarv");
  item.MacType("pref");
  EXPECT_EQ(item.MacCreator(), "Tarv");
  EXPECT_EQ(item.MacType(), "pref");
}

// The Library item as the preferences reach it, under changed environments.
class SpecialFolderTest : public FilesTest {
 protected:
  SpecialFolderTest() {
    for (const char* name : {"HOME", "XDG_CONFIG_HOME"})
      if (const char* v = std::getenv(name)) saved_.emplace_back(name, v);
      else saved_.emplace_back(name, std::nullopt);
  }
  ~SpecialFolderTest() override {
    for (const auto& [name, value] : saved_) Set(name, value);
  }
  static void Set(const std::string& name, const std::optional<std::string>& value) {
    if (value) setenv(name.c_str(), value->c_str(), 1);
    else unsetenv(name.c_str());
  }
  static fs::path AppSupport() {
    return SpecialFolder::Library()->Child("Application Support")->NativePath();
  }

  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(SpecialFolderTest, ApplicationSupportIsTheConfigFolder) {
  const fs::path home = Dir() / "home";
  fs::create_directories(home);
  Set("HOME", home.string());
  EXPECT_EQ(fs::path(SpecialFolder::Library()->NativePath()), home);

  struct Case { std::optional<std::string> xdg; fs::path expected; };
  const Case cases[] = {
      {(Dir() / "config").string(), Dir() / "config"},
      {std::nullopt, home / ".config"},
      {"", home / ".config"},
      {"relative/config", home / ".config"},  // not absolute, so not valid
  };
  for (const auto& c : cases) {
    Set("XDG_CONFIG_HOME", c.xdg);
    EXPECT_EQ(AppSupport(), c.expected) << c.xdg.value_or("(unset)");
  }
}

// The file's item is there before its folders, which only a save makes; a
// file in a folder's place leaves no item.
TEST_F(SpecialFolderTest, PrefsFileItemStandsBeforeItsFolders) {
  Set("XDG_CONFIG_HOME", (Dir() / "config").string());
  auto prefs = [] {
    return SpecialFolder::Library()->Child("Application Support")->Child("Hollowcrag")->Child(
        "Tarv prefs");
  };
  ASSERT_TRUE(prefs());
  EXPECT_EQ(fs::path(prefs()->NativePath()), Dir() / "config" / "Hollowcrag" / "Tarv prefs");
  EXPECT_FALSE(prefs()->OpenAsTextFile());
  EXPECT_FALSE(fs::exists(Dir() / "config"));  // finding and reading make nothing

  fs::create_directories(Dir() / "config");
  Write(Dir() / "config" / "Hollowcrag", "x");
  EXPECT_FALSE(prefs());
}

}  // namespace
}  // namespace rt
