// What a save replaces: through symbolic links, the file at their end, so
// that the links stay; and never a file that is there but cannot be read.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "files_fixture.h"
#include "folder_item.h"
#include "io_error.h"
#include "testing.h"
#include "text_streams.h"

namespace rt {
namespace {

const std::string kSaved = "25\n-300\n255\n0\n0\nFalse\n80\nTrue\n2\n";
const std::string kOld = "40\n50\n0\n128\n0\nFalse\n90\nFalse\n0\n";

class SaveTargetTest : public FilesTest {
 protected:
  // The settings file as the program finds it; its folder is made afresh.
  fs::path Link() const { return Dir() / "config" / "Tarv prefs"; }
  fs::path Dotfiles() const { return Dir() / "dotfiles"; }

  void Reset() const {
    for (const fs::path& folder : {Link().parent_path(), Dotfiles()}) {
      fs::remove_all(folder);
      fs::create_directories(folder);
    }
  }

  // Everything under the test's folder, links not followed: a link as where
  // it points, a file as its bytes.
  std::map<std::string, std::string> Tree() const {
    std::map<std::string, std::string> tree;
    for (const auto& e : fs::recursive_directory_iterator(Dir())) {
      const std::string name = e.path().lexically_relative(Dir());
      if (e.is_symlink()) tree[name] = "-> " + fs::read_symlink(e.path()).string();
      else if (e.is_directory()) tree[name] = "(folder)";
      else tree[name] = Read(e.path());
    }
    return tree;
  }

  // A whole save; false where it fails, at whichever step.
  static bool Saves(const FolderItem& item) {
    auto out = item.CreateTextFile();
    if (!out) return false;
    try {
      for (const char* line : {"25", "-300", "255", "0", "0", "False", "80", "True", "2"}) out->WriteLine(line);
      out->Close();
      return true;
    } catch (const IOException&) {
      return false;
    }
  }
};

// A settings file kept as a link into the user's dotfiles: the save replaces
// the file at the end of the links whole, with its temporary file beside
// that file (where a killed save's stale leftover goes too), keeping its
// permission bits, and every link stays as it was.
TEST_F(SaveTargetTest, SaveWritesThroughSymbolicLinks) {
  struct Case {
    const char* name;
    std::vector<std::pair<fs::path, std::string>> links;  // where, pointing to
    fs::path file;                                         // where the settings end up
    bool existed;
  };
  const fs::path dot = Dotfiles();
  const Case cases[] = {
      {"link", {{Link(), (dot / "prefs").string()}}, dot / "prefs", true},
      {"chain of relative links",
       {{Link(), "../dotfiles/current"}, {dot / "current", "tarv/prefs"}}, dot / "tarv" / "prefs", true},
      {"dangling link", {{Link(), "../dotfiles/prefs"}}, dot / "prefs", false},
      {"dangling link into folders not made yet", {{Link(), (dot / "new" / "tarv").string()}},
       dot / "new" / "tarv", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    fs::create_directories(dot / "tarv");
    for (const auto& [where, to] : c.links) fs::create_symlink(to, where);
    const fs::path leftover = c.file.parent_path() / ("." + c.file.filename().string() + ".saving-Ab12Cd");
    if (c.existed) {
      Write(c.file, kOld);
      fs::permissions(c.file, fs::perms(0640));
      Write(leftover, "a killed save's");
      fs::last_write_time(leftover, fs::file_time_type::clock::now() - std::chrono::minutes(2));
    }

    SaveNineLines(FolderItem(Link()));
    for (const auto& [where, to] : c.links) {
      EXPECT_TRUE(fs::is_symlink(where)) << where;
      EXPECT_EQ(fs::read_symlink(where), to);
    }
    EXPECT_EQ(Read(c.file), kSaved);
    EXPECT_EQ(ModeOf(c.file), c.existed ? 0640u : 0600u);
    for (const auto& [name, content] : Tree())
      EXPECT_EQ(name.find(".saving-"), std::string::npos) << name << " left behind";
  }
  EXPECT_EQ(ModeOf(dot / "new"), 0700u);  // made private, as the settings folder is
}

// Where the links lead nowhere a file can be written, the save fails as any
// save fails, and the links and the file stay as they were.
TEST_F(SaveTargetTest, SaveThroughLinksFailsLikeAnySave) {
  struct Case {
    const char* name;
    std::function<void()> make;
    FileFault fault;
  };
  const Case cases[] = {
      {"loop of links",
       [&] {
         fs::create_symlink(Dotfiles() / "prefs", Link());
         fs::create_symlink(Link(), Dotfiles() / "prefs");
       },
       {}},
      // No one, root included, makes a file there.
      {"link into a folder nobody may write", [&] { fs::create_symlink("/proc/Tarv prefs", Link()); }, {}},
      {"link to a file that cannot be replaced",
       [&] {
         Write(Dotfiles() / "prefs", kOld);
         fs::create_symlink(Dotfiles() / "prefs", Link());
       },
       {FileStep::Rename, 1, EIO}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    c.make();
    const auto before = Tree();
    SetFileFault(c.fault);
    EXPECT_FALSE(Saves(FolderItem(Link())));
    SetFileFault({});
    EXPECT_EQ(Tree(), before);
  }
}

// A file that is there but cannot be read is told apart from no file at
// all, which the opening passes over in silence; and a save never replaces
// it, since what it holds could not be known. Root reads any file, so the
// seam stands in for the missing permission (for others chmod does it too).
TEST_F(SaveTargetTest, AFileThatCannotBeReadIsToldAndNeverReplaced) {
  struct Case {
    const char* name;
    std::function<void()> make;
    FileFault fault;
    int error;
  };
  const Case cases[] = {
      {"no file", [] {}, {}, 0},
      {"dangling link", [&] { fs::create_symlink("nowhere", Link()); }, {}, 0},
      {"folder", [&] { fs::create_directory(Link()); }, {}, 0},
      {"no permission",
       [&] {
         Write(Link(), kOld);
         fs::permissions(Link(), fs::perms::none);
       },
       {FileStep::Read, 1, EACCES}, EACCES},
      {"link to itself", [&] { fs::create_symlink("Tarv prefs", Link()); }, {}, ELOOP},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    c.make();
    FolderItem item(Link());
    SetFileFault(c.fault);
    EXPECT_FALSE(item.OpenAsTextFile());
    EXPECT_EQ(item.LastErrorCode(), c.error);
    if (c.error == 0) continue;  // nothing to lose: a save puts its file there, as ever

    const auto before = Tree();
    SetFileFault(c.fault);
    EXPECT_FALSE(Saves(item));
    SetFileFault({});
    EXPECT_EQ(Tree(), before);
  }
}

}  // namespace
}  // namespace rt
