// The application object, the runtime's start and end, and quitting.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "basics.h"
#include "menu.h"
#include "ref.h"

namespace rt {

class DockItem;

class Application {
 public:
  Application();
  virtual ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // Called whenever the menus are brought up to date, after the automatic
  // enabling, so the program can adjust items.
  virtual void Event_EnableMenuItems() {}

  struct VersionData {
    Int64 major = 0, minor = 0, bug = 0, non_release = 0, stage = 0;
    std::string short_version, long_version, package_info;
  };
  void _x_SetVersionData(const VersionData& data) { version_ = data; }
  Int64 MajorVersion() const { return version_.major; }
  Int64 MinorVersion() const { return version_.minor; }
  Int64 BugVersion() const { return version_.bug; }
  Int64 NonReleaseVersion() const { return version_.non_release; }
  Int64 StageCode() const { return version_.stage; }
  std::string ShortVersion() const { return version_.short_version; }
  std::string LongVersion() const { return version_.long_version; }
  std::string PackageInfo() const { return version_.package_info; }

  Ref<rt::MenuBar> MenuBar() const { return menu_bar_; }
  void MenuBar(Ref<rt::MenuBar> bar) { menu_bar_ = std::move(bar); }

  // The application's tile in the Dock (the taskbar icon elsewhere).
  rt::DockItem& DockItem();

  void _AddMenuHandler(const std::string& itemName, std::function<bool()> handler);
  const std::function<bool()>* MenuHandler(std::string_view itemName) const;

 private:
  VersionData version_;
  Ref<rt::MenuBar> menu_bar_;
  std::unique_ptr<rt::DockItem> dock_item_;
  std::map<std::string, std::function<bool()>, std::less<>> menu_handlers_;
};

void _RuntimeRegisterAppObject(std::shared_ptr<Application> app);
// The registered application object, or nil before registration.
Ref<Application> GetAppObject();

// Ends the event loop; the process then exits with this code.
void Quit(Int64 code = 0);
// The platform's quit (the quit item, a logout, SIGTERM): the windows close
// first, each with its closing events, and a window that refuses to close
// stops the quit.
void QuitClosingWindows();
// The session's quit (a logout, a shutdown, SIGTERM): nobody is there to
// answer a dialog, so open dialogs and menus are dismissed, later ones answer
// at once (MsgBox writes to standard error), and once the handler that opened
// a dialog has returned the windows close as for the platform's quit.
void QuitForSession();
// True from the session's quit on.
bool SessionQuitting();
// The code of the last Quit, for checks that run without an event loop.
std::optional<Int64> QuitRequested();

// False where the window server does not tell where a window is (Wayland
// without XWayland): then a window's Left and Top are not its place.
bool WindowPositionKnown();

// The runtime's life in the process, from RuntimeInit to RuntimeExit.
class Runtime {
 public:
  Runtime(int argc, char** argv, char** envp);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The late start-up step runs once, at the first turn of the event loop.
  void _RunFrameworkInitialization(std::function<void()> lateStartup);
  void _RuntimeRun();
  int RuntimeExit() const { return exit_code_; }

 private:
  int argc_;
  struct Qt;
  std::unique_ptr<Qt> qt_;
  int exit_code_ = 0;
};

}  // namespace rt
