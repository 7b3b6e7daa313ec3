// The preferences file: nine lines written by a save, read once at opening.
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "app.h"
#include "calendar_fixture.h"
#include "dock_item.h"
#include "folder_item.h"
#include "module1.h"
#include "testing.h"
#include "text_streams.h"

namespace {

const std::string kSaveFailed = "設定が保存できませんでした。";

using PreferencesTest = CalendarTest;

// Whether the file system here keeps the type and creator codes at all.
bool KeepsFileCodes() {
  const auto probe = PreferencesTest::PrefsFolder() / "probe";
  std::filesystem::create_directories(probe.parent_path());
  std::ofstream(probe) << "x";
  rt::FolderItem item(probe);
  item.MacType("test");
  const bool kept = item.MacType() == "test";
  std::filesystem::remove(probe);
  return kept;
}

TEST_F(PreferencesTest, SaveWritesTheNineLinesInOrder) {
  std::filesystem::create_directories(PrefsFolder());
  auto w = Open();
  w->Top(25);
  w->Left(-300);  // on a screen left of the main one
  Module1::My_Col = rt::RGB(255, 0, 0);
  Module1::Trans = 80;
  w->CheckBox1()->Value(true);
  w->RadioButton1(2)->Value(true);  // "日"
  w->PushButton3()->Push();         // 設定保存
  EXPECT_EQ(ReadPrefs(), (std::vector<std::string>{"25", "-300", "255", "0", "0", "False", "80", "True", "2"}));
  EXPECT_TRUE(messages.empty());
  // Exactly nine lines, each ended, and nothing else in the folder.
  std::ifstream in(PrefsFile(), std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes, "25\n-300\n255\n0\n0\nFalse\n80\nTrue\n2\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(PrefsFolder()), {}), 1);
}

TEST_F(PreferencesTest, SaveWritesEachColourComponent) {
  std::filesystem::create_directories(PrefsFolder());
  auto w = Open();
  Module1::My_Col = rt::RGB(18, 52, 86);
  w->Save_State();
  const auto lines = ReadPrefs();
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[2], "18");
  EXPECT_EQ(lines[3], "52");
  EXPECT_EQ(lines[4], "86");
}

TEST_F(PreferencesTest, SaveReplacesTheOldFileWhole) {
  WritePrefs({"1", "2", "3", "4", "5", "True", "60", "False", "1", "extra", "lines"});
  auto w = Open();  // reads it: small form, opacity 60, style 1
  w->Save_State();
  const auto lines = ReadPrefs();
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[5], "True");
  EXPECT_EQ(lines[6], "60");
  EXPECT_EQ(lines[8], "1");
}

TEST_F(PreferencesTest, SavedFileHasTypeAndCreator) {
  if (!KeepsFileCodes()) GTEST_SKIP() << "this file system keeps no user extended attributes";
  Open()->Save_State();
  rt::FolderItem file(PrefsFile());
  EXPECT_EQ(file.MacType(), "pref");
  EXPECT_EQ(file.MacCreator(), "Tarv");
}

mode_t ModeOf(const std::filesystem::path& path) {
  struct stat st {};
  EXPECT_EQ(stat(path.c_str(), &st), 0) << path;
  return st.st_mode & 07777;
}

// Every file and folder under the configuration folder, with the files' bytes.
std::map<std::string, std::string> ConfigTree() {
  const std::filesystem::path root = std::getenv("XDG_CONFIG_HOME");
  std::map<std::string, std::string> tree;
  for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
    std::ifstream in(e.path(), std::ios::binary);
    tree[e.path().lexically_relative(root)] =
        e.is_directory() ? "(folder)" : std::string(std::istreambuf_iterator<char>(in), {});
  }
  return tree;
}

// A fresh home has no configuration folder at all: the opening makes
// nothing, the first save makes both folders, private, and the file.
TEST_F(PreferencesTest, FirstSaveMakesThePrivateFolders) {
  const std::filesystem::path config = std::getenv("XDG_CONFIG_HOME");
  std::filesystem::remove_all(config);
  const mode_t mask = umask(022);
  auto w = Open();
  EXPECT_FALSE(std::filesystem::exists(config));
  w->Top(25);
  w->Left(60);
  w->Save_State();
  umask(mask);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(ModeOf(config), 0700u);
  EXPECT_EQ(ModeOf(PrefsFolder()), 0700u);
  EXPECT_EQ(ReadPrefs(), (std::vector<std::string>{"25", "60", "255", "255", "255", "False", "100", "False", "0"}));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(PrefsFolder()), {}), 1);
}

// Where the file really cannot be written, each save says so once and
// leaves everything on disk as it was.
TEST_F(PreferencesTest, SaveThatCannotWriteShowsTheMessageAndChangesNothing) {
  struct Case {
    const char* name;
    std::function<void()> prepare;
    rt::FileFault fault;
  };
  const Case cases[] = {
      {"a file in the folder's place", [] { std::ofstream(PrefsFolder()) << "not a folder"; }, {}},
      {"disk full at the third line", [] { WritePrefs(PrefsLines{}.Lines()); }, {rt::FileStep::Write, 3, ENOSPC}},
      {"disk full at the flush", [] { WritePrefs(PrefsLines{}.Lines()); }, {rt::FileStep::Sync, 1, ENOSPC}},
      {"rename refused", [] { WritePrefs(PrefsLines{}.Lines()); }, {rt::FileStep::Rename, 1, EIO}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(PrefsFolder());
    c.prepare();
    auto w = Open();
    const auto before = ConfigTree();
    messages.clear();
    rt::SetFileFault(c.fault);
    w->Save_State();
    rt::SetFileFault({});
    EXPECT_EQ(messages, std::vector<std::string>{kSaveFailed});
    EXPECT_EQ(ConfigTree(), before);
  }
}

TEST_F(PreferencesTest, SaveThatCannotReplaceLeavesWhatIsThere) {
  // A folder where the file should be: nothing can be written in its place.
  std::filesystem::create_directories(PrefsFile());
  std::ofstream(PrefsFile() / "keep") << "kept";
  auto w = Open();
  w->Save_State();
  EXPECT_EQ(messages, std::vector<std::string>{kSaveFailed});
  EXPECT_TRUE(std::filesystem::is_directory(PrefsFile()));
  EXPECT_TRUE(std::filesystem::exists(PrefsFile() / "keep"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(PrefsFolder()), {}), 1);
}

// Settings out of reach (no permission, as after a start with sudo): the
// window opens with the defaults and says once on standard error which file
// it cannot read and why; a save then says it could not save and leaves the
// file byte for byte. Root reads any file, so the seam stands in for that.
TEST_F(PreferencesTest, AnUnreadableFileGivesTheDefaultsAndIsNeverReplaced) {
  WritePrefs(PrefsLines{.green = "128", .trans = "80", .dock = "True", .style = "2"}.Lines());
  std::filesystem::permissions(PrefsFile(), std::filesystem::perms::none);
  const auto before = ConfigTree();
  rt::SetFileFault({rt::FileStep::Read, 1, EACCES});
  testing::internal::CaptureStderr();
  auto w = Open();
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(w->BackColor(), rt::RGB(255, 255, 255));
  EXPECT_EQ(Module1::Trans, 100);
  EXPECT_FALSE(w->CheckBox1()->Value());
  EXPECT_EQ(Module1::MyDock, 0);
  EXPECT_TRUE(messages.empty());
  // One line that names the file and why (Qt's offscreen platform adds lines of its own).
  std::vector<std::string> about_file;
  std::istringstream lines(said);
  for (std::string line; std::getline(lines, line);)
    if (line.find(PrefsFile().string()) != std::string::npos) about_file.push_back(line);
  ASSERT_EQ(about_file.size(), 1u) << said;
  EXPECT_NE(about_file[0].find(std::strerror(EACCES)), std::string::npos) << said;

  rt::SetFileFault({rt::FileStep::Read, 1, EACCES});
  w->Save_State();
  rt::SetFileFault({});
  EXPECT_EQ(messages, std::vector<std::string>{kSaveFailed});
  EXPECT_EQ(ConfigTree(), before);
  EXPECT_EQ(ModeOf(PrefsFile()), 0u);
}

// Lines 1 and 2 are always the calendar form's position.
struct FormCase {
  const char* name;
  Int64 top, left;       // the calendar form's place before the form changes
  bool small;            // the small form (else the settings strip)
  Int64 saved_top, saved_left;
  const char* small_line;
};
void PrintTo(const FormCase& c, std::ostream* os) { *os << c.name; }

class PreferencesFormTest : public CalendarTest, public testing::WithParamInterface<FormCase> {};

TEST_P(PreferencesFormTest, SaveBringsBackTheCalendarForm) {
  const FormCase& c = GetParam();
  std::filesystem::create_directories(PrefsFolder());
  auto w = Open();
  w->Top(c.top);
  w->Left(c.left);
  if (c.small) {
    w->Small_Win();
    w->Win_Small = true;
    ASSERT_EQ(w->Width(), 19);
  } else {
    w->_My_Pref_Action();
    ASSERT_EQ(w->Width(), 392);
  }
  w->Save_State();
  EXPECT_EQ(w->Width(), 102);
  EXPECT_EQ(w->Height(), 114);
  EXPECT_EQ(w->Top(), c.saved_top);
  EXPECT_EQ(w->Left(), c.saved_left);
  const auto lines = ReadPrefs();
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[0], std::to_string(c.saved_top));
  EXPECT_EQ(lines[1], std::to_string(c.saved_left));
  EXPECT_EQ(lines[5], c.small_line);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, PreferencesFormTest,
    testing::Values(FormCase{"small_top_left", 100, 100, true, 100, 100, "True"},
                    // Right of and below the screen's centre the small form keeps
                    // the bottom-right corner, and so does the way back.
                    FormCase{"small_bottom_right", 700, 1200, true, 700, 1200, "True"},
                    FormCase{"strip_left", 100, 100, false, 100, 100, "False"},
                    // Widening moved it left to stay on screen (1440 - 392 = 1048);
                    // narrowing keeps the right edge: 1048 + 290.
                    FormCase{"strip_right_edge", 100, 1300, false, 100, 1338, "False"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PreferencesTest, ReadingTruncatesNumbersTowardZero) {
  UseTwoScreens();  // so that nothing corrects the position: wholly on the left screen
  WritePrefs(PrefsLines{.top = "12.9", .left = "-300.7", .trans = "80.6", .style = "2.9"}.Lines());
  auto w = Open();
  EXPECT_EQ(w->Top(), 12);
  EXPECT_EQ(w->Left(), -300);
  EXPECT_EQ(Module1::Trans, 80);
  EXPECT_EQ(rt::for_tests::PlatformOpacity(*w), 0.8f);
  EXPECT_TRUE(w->RadioButton1(2)->Value());
}

TEST_F(PreferencesTest, FiveLineFileOpensInTheCalendarFormOpaqueWithoutDock) {
  UseTwoScreens();
  WritePrefs({"40", "50", "0", "0", "255"});
  auto w = Open();
  EXPECT_EQ(w->Top(), 40);
  EXPECT_EQ(w->Left(), 50);
  EXPECT_EQ(w->BackColor(), rt::RGB(0, 0, 255));
  EXPECT_FALSE(w->Win_Small);
  EXPECT_EQ(w->Width(), 102);
  EXPECT_EQ(w->Height(), 114);
  EXPECT_EQ(rt::for_tests::PlatformOpacity(*w), 1.0f);
  EXPECT_EQ(Module1::Trans, 100);
  EXPECT_FALSE(w->CheckBox1()->Value());
  EXPECT_TRUE(w->RadioButton1(0)->Value());
  EXPECT_EQ(Module1::MyDock, 0);
  EXPECT_EQ(App()->DockItem().Updates(), 0);
}

// An empty file reads as all zeros: the window goes to 0, 0, and the rest as
// without a file. (Where the window then shows is the platform's: Qt's
// offscreen platform nudges a window at 0, 0 by its frame margin.)
TEST_F(PreferencesTest, EmptyFileReadsAsZeros) {
  UseTwoScreens();
  WritePrefs(std::vector<std::string>{});
  auto w = Open();
  EXPECT_EQ(w->Win_Top, 0);
  EXPECT_EQ(w->Win_Left, 0);
  EXPECT_FALSE(w->Win_Small);
  EXPECT_FALSE(w->CheckBox1()->Value());
  EXPECT_TRUE(w->RadioButton1(0)->Value());
  EXPECT_EQ(w->BackColor(), rt::RGB(255, 255, 255));
  EXPECT_EQ(Module1::Trans, 100);
}

TEST_F(PreferencesTest, DockOnWithWeekdayStyleDrawsTheIconOnceAtTheEnd) {
  WritePrefs(PrefsLines{.dock = "True", .style = "3"}.Lines());
  auto w = Open();
  EXPECT_TRUE(w->CheckBox1()->Value());
  for (Int64 i = 0; i <= 3; ++i) EXPECT_TRUE(w->RadioButton1(i)->Enabled()) << "radio " << i;
  for (Int64 i = 0; i <= 3; ++i) EXPECT_EQ(w->RadioButton1(i)->Value(), i == 3) << "radio " << i;
  EXPECT_EQ(Module1::MyDock, 3);
  EXPECT_TRUE(Module1::Flag_Start);
  EXPECT_TRUE(Module1::Flag_Radio);
  EXPECT_EQ(App()->DockItem().Updates(), 1);
  EXPECT_TRUE(App()->DockItem().ShowsDrawing());
}

TEST_F(PreferencesTest, DockOffLeavesTheStyleButtonsDisabled) {
  WritePrefs(PrefsLines{.dock = "False", .style = "1"}.Lines());
  auto w = Open();
  EXPECT_FALSE(w->CheckBox1()->Value());
  for (Int64 i = 0; i <= 3; ++i) EXPECT_FALSE(w->RadioButton1(i)->Enabled()) << "radio " << i;
  EXPECT_TRUE(w->RadioButton1(1)->Value());
  EXPECT_EQ(Module1::MyDock, 1);
  EXPECT_EQ(App()->DockItem().Updates(), 0);
}

// A style no button has: the opening goes on with "一か月".
class PreferencesStyleTest : public CalendarTest, public testing::WithParamInterface<const char*> {};

TEST_P(PreferencesStyleTest, StyleOutsideTheButtonsKeepsTheFirst) {
  SetNow(2024, 1, 1);
  WritePrefs(PrefsLines{.dock = "True", .style = GetParam()}.Lines());
  auto w = Open();
  EXPECT_TRUE(w->RadioButton1(0)->Value());
  for (Int64 i = 1; i <= 3; ++i) EXPECT_FALSE(w->RadioButton1(i)->Value()) << "radio " << i;
  EXPECT_EQ(Module1::MyDock, 0);
  // The opening ran to its end.
  EXPECT_EQ(w->Title(), "1.1.月");
  EXPECT_EQ(w->D[2]->Text(), " 1");
  EXPECT_EQ(rt::for_tests::PlatformOpacity(*w), 1.0f);
  EXPECT_EQ(App()->DockItem().Updates(), 1);
}

INSTANTIATE_TEST_SUITE_P(Styles, PreferencesStyleTest, testing::Values("7", "-1", "4", "junk"),
                         [](const auto& info) {
                           std::string name = info.param;
                           return name == "-1" ? std::string("minus_1") : "s_" + name;
                         });

// The file as a save writes it, read by a fresh opening.
TEST_F(PreferencesTest, ReadingWhatASaveWrites) {
  UseTwoScreens();
  WritePrefs({"25", "-300", "255", "0", "0", "False", "80", "True", "2"});
  auto w = Open();
  EXPECT_EQ(w->Top(), 25);
  EXPECT_EQ(w->Left(), -300);
  EXPECT_EQ(w->BackColor(), rt::RGB(255, 0, 0));
  EXPECT_EQ(Module1::My_Col, rt::RGB(255, 0, 0));
  EXPECT_EQ(w->Width(), 102);
  EXPECT_EQ(rt::for_tests::PlatformOpacity(*w), 0.8f);
  EXPECT_EQ(w->TransText()->Text(), "80");
  EXPECT_EQ(w->Slider1()->Value(), 80);
  EXPECT_TRUE(w->CheckBox1()->Value());
  EXPECT_TRUE(w->RadioButton1(2)->Value());
  EXPECT_EQ(Module1::MyDock, 2);
  EXPECT_EQ(App()->DockItem().Updates(), 1);
  // Saved again unchanged, it writes the same lines.
  w->Save_State();
  EXPECT_EQ(ReadPrefs(), (std::vector<std::string>{"25", "-300", "255", "0", "0", "False", "80", "True", "2"}));
}

TEST_F(PreferencesTest, ReadingASavedSmallFormOpensSmallAndSavesTheSameAgain) {
  WritePrefs({"700", "1200", "0", "0", "0", "True", "100", "False", "0"});
  auto w = Open();
  EXPECT_TRUE(w->Win_Small);
  EXPECT_EQ(w->Width(), 19);
  EXPECT_EQ(w->Top(), 800);  // bottom-right corner kept
  EXPECT_EQ(w->Left(), 1283);
  w->Save_State();
  EXPECT_EQ(ReadPrefs(), (std::vector<std::string>{"700", "1200", "255", "255", "255", "True", "100", "False", "0"}));
}

TEST_F(PreferencesTest, CrLfLinesAreReadToo) {
  UseTwoScreens();
  std::filesystem::create_directories(PrefsFolder());
  std::ofstream(PrefsFile(), std::ios::binary) << "30\r\n40\r\n0\r\n0\r\n1\r\nFalse\r\n70\r\nTrue\r\n1\r\n";
  auto w = Open();
  EXPECT_EQ(w->Top(), 30);
  EXPECT_EQ(w->Left(), 40);
  EXPECT_EQ(w->BackColor(), rt::RGB(0, 0, 1));
  EXPECT_EQ(Module1::Trans, 70);
  EXPECT_TRUE(w->CheckBox1()->Value());
  EXPECT_EQ(Module1::MyDock, 1);
}

TEST_F(PreferencesTest, AFolderInPlaceOfTheFileIsSkippedSilently) {
  std::filesystem::create_directories(PrefsFile());
  auto w = Open();
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(w->BackColor(), rt::RGB(255, 255, 255));
  EXPECT_EQ(Module1::Trans, 100);
}

}  // namespace
