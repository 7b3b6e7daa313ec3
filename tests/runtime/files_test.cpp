#include <gtest/gtest.h>
#include <sys/xattr.h>

#include <QDir>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/folder_item.h"
#include "runtime/io_error.h"
#include "runtime/special_folder.h"
#include "runtime/text_streams.h"

namespace rt {
namespace {

namespace fs = std::filesystem;

// A fresh folder in the working directory rather than /tmp, which may be a
// file system without extended attributes.
class FilesTest : public testing::Test {
 protected:
  FilesTest() : temp_(QDir::currentPath() + "/files-test-XXXXXX") {}

  fs::path Dir() const { return temp_.path().toStdString(); }
  FolderItem Folder() const { return FolderItem(Dir()); }

  static void Write(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
  }
  static std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(Dir())) names.push_back(e.path().filename());
    return names;
  }

  QTemporaryDir temp_;
};

TEST_F(FilesTest, ChildIsNilUnlessItsFolderExists) {
  fs::create_directory(Dir() / "Hollowcrag");
  Write(Dir() / "file", "x");

  const auto existing = Folder().Child("Hollowcrag");
  ASSERT_TRUE(existing);
  EXPECT_TRUE(existing->Directory());
  const auto unborn = existing->Child("Tarv prefs");
  ASSERT_TRUE(unborn);
  EXPECT_FALSE(unborn->Exists());
  EXPECT_EQ(fs::path(unborn->NativePath()), Dir() / "Hollowcrag" / "Tarv prefs");

  EXPECT_FALSE(Folder().Child("Missing")->Child("Tarv prefs"));
  EXPECT_FALSE(Folder().Child("file")->Child("x"));
  for (const char* notAName : {"", ".", "..", "a/b"}) EXPECT_FALSE(Folder().Child(notAName)) << notAName;
}

TEST_F(FilesTest, StreamsAreNilWhereNoFileCanBeOpenedOrMade) {
  fs::create_directory(Dir() / "folder");
  EXPECT_FALSE(Folder().Child("missing")->OpenAsTextFile());
  EXPECT_FALSE(Folder().Child("folder")->OpenAsTextFile());
  EXPECT_FALSE(Folder().Child("folder")->CreateTextFile());
  EXPECT_FALSE(FolderItem(Dir() / "missing" / "Tarv prefs").CreateTextFile());
  EXPECT_FALSE(fs::exists(Dir() / "missing"));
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

TEST_F(SpecialFolderTest, PrefsFileIsFoundOnlyWhenItsFolderExists) {
  Set("XDG_CONFIG_HOME", (Dir() / "config").string());
  auto prefs = [] {
    return SpecialFolder::Library()->Child("Application Support")->Child("Hollowcrag")->Child(
        "Tarv prefs");
  };
  fs::create_directories(Dir() / "config");
  EXPECT_FALSE(prefs());
  fs::create_directories(Dir() / "config" / "Hollowcrag");
  ASSERT_TRUE(prefs());
  EXPECT_EQ(fs::path(prefs()->NativePath()), Dir() / "config" / "Hollowcrag" / "Tarv prefs");
}

}  // namespace
}  // namespace rt
