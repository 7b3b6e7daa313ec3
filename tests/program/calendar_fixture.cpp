#include "calendar_fixture.h"

#include <cstdlib>
#include <fstream>

#include "calendar_window/startup.h"
#include "runtime/dialogs.h"
#include "runtime/screen.h"

void CalendarTest::SetUp() {
  rt::SetClock([this] { return now; });
  rt::SetScreens(std::vector<rt::ScreenRect>{{0, 0, 1440, 900}});
  rt::SetMsgBoxHandler([this](const std::string& text) { messages.push_back(text); });
  rt::SetSelectColorHandler([this](rt::Color& c, const std::string&) {
    if (!picked_color) return false;
    c = *picked_color;
    return true;
  });
  std::filesystem::remove_all(PrefsFolder());
  _EarlyStartup();
}

void CalendarTest::TearDown() {
  rt::SetClock({});
  rt::SetScreens(std::nullopt);
  rt::SetMsgBoxHandler({});
  rt::SetSelectColorHandler({});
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
