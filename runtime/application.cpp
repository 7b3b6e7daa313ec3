#include "runtime/application.h"

#include <QApplication>
#include <QTimer>

#include "runtime/dock_item.h"
#include "runtime/fonts.h"
#include "runtime/handlers.h"
#include "runtime/internal/quit_signals.h"
#include "runtime/window.h"

namespace rt {
namespace {

std::shared_ptr<Application>& AppObject() {
  static std::shared_ptr<Application> app;
  return app;
}

std::optional<Int64>& QuitCode() {
  static std::optional<Int64> code;
  return code;
}

}  // namespace

Application::Application() = default;
Application::~Application() = default;

rt::DockItem& Application::DockItem() {
  if (!dock_item_) dock_item_ = std::make_unique<rt::DockItem>();
  return *dock_item_;
}

void Application::_AddMenuHandler(const std::string& itemName, std::function<bool()> handler) {
  menu_handlers_[itemName] = std::move(handler);
}

const std::function<bool()>* Application::MenuHandler(std::string_view itemName) const {
  auto it = menu_handlers_.find(itemName);
  return it == menu_handlers_.end() ? nullptr : &it->second;
}

void _RuntimeRegisterAppObject(std::shared_ptr<Application> app) { AppObject() = std::move(app); }
Ref<Application> _GetAppObject() { return AppObject(); }

void Quit(Int64 code) {
  QuitCode() = code;
  QCoreApplication::exit(int(code));
}

void QuitClosingWindows() {
  for (const Ref<Window>& window : LiveWindows()) {
    window->Close();
    if (QuitRequested()) return;  // the window quit itself
    for (const Ref<Window>& still : LiveWindows())
      if (still == window) return;
  }
  Quit(0);
}

std::optional<Int64> QuitRequested() { return QuitCode(); }
void _ResetQuitRequest() { QuitCode().reset(); }

struct Runtime::Qt {
  Qt(int& argc, char** argv) : app(argc, argv) {}
  QApplication app;
};

Runtime::Runtime(int argc, char** argv, char**) : argc_(argc), qt_(std::make_unique<Qt>(argc_, argv)) {
  // The program decides when to quit; closing a window is not enough.
  QApplication::setQuitOnLastWindowClosed(false);
  // Names the installed tarv.desktop, so taskbars match the windows to it.
  QGuiApplication::setDesktopFileName("tarv");
  InstallFontSubstitutions();
  LoadApplicationIcon();
  InstallQuitSignals();
}

Runtime::~Runtime() {
  // Finalisers: the application object and its windows go before Qt does.
  _DropAllWindows();
  AppObject().reset();
}

void Runtime::_RunFrameworkInitialization(std::function<void()> lateStartup) {
  QTimer::singleShot(0, [step = std::move(lateStartup)] {
    bool done = false;
    RunHandler([&] {
      step();
      done = true;
    });
    // Without its first window the program has nothing to show: end it.
    if (!done) Quit(1);
  });
}

void Runtime::_RuntimeRun() { exit_code_ = QApplication::exec(); }

}  // namespace rt
