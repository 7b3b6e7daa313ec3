/*
 * Resets and sets up the run state that every calendar test shares, and reads the window back for
 * the tests. SetUp forgets the whole run and swaps in a clock that reads the fixture's `now`, one
 * screen, no frame, and dialog handlers that record messages and answer the colour picker from
 * `picked_color`. It then empties the preferences folder, and only after that runs early start-up.
 * TearDown resets each of those swaps and the picture folder, then forgets the run again. The grid
 * helpers read the 42 day cells by their index, which starts at 1.
 */
#include "calendar_fixture.h"

#include <cstdlib>
#include <fstream>

#include "dialogs.h"
#include "main_menu_bar.h"
#include "module1.h"
#include "picture.h"
#include "pictures.h"
#include "screen.h"
#include "startup.h"
#include "testing.h"

namespace {

// Everything a run keeps, let go, so that each test starts as a new process
// would, also when all of them run in one.
void ForgetTheRun() {
  rt::for_tests::ForgetRun();
  Module1::ResetForTests();
  ForgetPicturesForTests();
  ForgetMainMenuBarForTests();
}

}  // namespace

void CalendarTest::SetUp() {
  ForgetTheRun();
  // The lambda reads `now` on every call. A later SetNow, or a direct assignment to `now`,
  // therefore moves the time the program sees without another SetClock.
  rt::SetClock([this] { return now; });
  rt::SetScreens(std::vector<rt::ScreenRect>{{0, 0, 1440, 900}});
  rt::SetFrame(rt::FrameMargins{});  // no window manager
  rt::SetMsgBoxHandler([this](const std::string& text) { messages.push_back(text); });
  // With `picked_color` unset, the handler returns false, as a cancelled picker would, and leaves
  // the colour it was given unchanged.
  rt::SetSelectColorHandler([this](rt::Color& c, const std::string&) {
    if (!picked_color) return false;
    c = *picked_color;
    return true;
  });
  // Done before start-up, so start-up finds no preferences file left by an earlier test.
  std::filesystem::remove_all(PrefsFolder());
  _EarlyStartup();
}

void CalendarTest::TearDown() {
  rt::SetClock({});
  rt::SetScreens(std::nullopt);
  rt::SetFrame(std::nullopt);
  rt::SetMsgBoxHandler({});
  rt::SetSelectColorHandler({});
  rt::SetPictureFolder(std::nullopt);
  ForgetTheRun();
}

void CalendarTest::SetNow(Int64 year, Int64 month, Int64 day, Int64 hour, Int64 minute, Int64 second) {
  now = {year, month, day, hour, minute, second};
}

rt::Ref<class Window1> CalendarTest::Open() { return Window1(); }

std::filesystem::path CalendarTest::PrefsFolder() {
  return std::filesystem::path(std::getenv("XDG_CONFIG_HOME")) / "Hollowcrag";
}

std::filesystem::path CalendarTest::PrefsFile() { return PrefsFolder() / "Tarv prefs"; }

void CalendarTest::WritePrefs(const std::vector<std::string>& lines) {
  std::filesystem::create_directories(PrefsFolder());
  std::ofstream out(PrefsFile());
  for (const std::string& line : lines) out << line << "\n";
}

std::vector<std::string> CalendarTest::ReadPrefs() {
  std::vector<std::string> lines;
  std::ifstream in(PrefsFile());
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

void CalendarTest::UseShippedPictures() {
  rt::SetPictureFolder(ShippedPictures().string());
}

void CalendarTest::UseTwoScreens() {
  rt::SetScreens(std::vector<rt::ScreenRect>{{0, 0, 1440, 900}, {-1440, 0, 1440, 900}});
}

std::ostream& operator<<(std::ostream& os, const CellLook& c) {
  return os << "{\"" << c.text << "\", #" << std::hex << c.color << std::dec << (c.underline ? ", underlined" : "")
            << (c.bold ? ", bold" : "") << (c.tag.empty() ? "" : ", \"" + c.tag + "\"") << "}";
}

std::vector<CellLook> GridOf(class Window1& w) {
  // The vector has 43 entries so that entry i is cell i. Entry 0 stays a default CellLook.
  std::vector<CellLook> cells(43);
  for (Int64 i = 1; i <= 42; ++i) {
    const rt::Label& d = *w.D[i];
    cells[i] = {d.Text(), d.TextColor(), d.Underline(), d.Bold(), d.HelpTag()};
  }
  return cells;
}

std::vector<Int64> UnderlinedCells(class Window1& w) {
  std::vector<Int64> cells;
  for (Int64 i = 1; i <= 42; ++i)
    if (w.D[i]->Underline()) cells.push_back(i);
  return cells;
}

std::shared_ptr<class Window1> CalendarTest::BuildUnopened() {
  auto w = std::make_shared<class Window1>();
  w->Layout();
  w->CreateControls();
  return w;
}

std::filesystem::path CalendarTest::ShippedPictures() {
  return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "resources";
}
