#include "application.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

#include "dock_item.h"
#include "fonts.h"
#include "handlers.h"
#include "internal/qt_texts.h"
#include "internal/quit_signals.h"
#include "internal/screen_changes.h"
#include "internal/seams.h"
#include "window.h"

// The installed launcher entry's name; the build sets it from its one
// application id.
#ifndef TARV_APP_ID
#define TARV_APP_ID "com.hollowcrag.tarv"
#endif

namespace rt {
namespace {

std::shared_ptr<Application>& AppObject() {
  static std::shared_ptr<Application> app;
  return app;
}

// Nobody is there to answer: every menu and dialog that waits for a person
// gives up, so that the handler that opened it can return.
void DismissWhatWaitsForAPerson() {
  for (int i = 0; i < 8 && QApplication::activePopupWidget(); ++i) QApplication::activePopupWidget()->close();
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible()) dialog->reject();
}

// Handlers run one at a time: the windows close once the handler that waited
// on a dialog has seen it dismissed and returned.
void QuitWhenFree() {
  DismissWhatWaitsForAPerson();
  if (InHandler()) {
    QTimer::singleShot(10, QuitWhenFree);
    return;
  }
  RunHandler([] {
    QuitClosingWindows();
    // No one can be asked whether a window may stay: the session ends anyway.
    if (!QuitRequested()) Quit(0);
  });
}

// Before Qt starts. The design places its own window and sets its opacity,
// which Wayland leaves to the compositor, so a Wayland session with XWayland
// runs on X; a platform the user chose is kept.
void ChoosePlatform() {
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return;
  const bool x11 = !qEnvironmentVariableIsEmpty("DISPLAY");
  const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
  if (!x11 && !wayland) {
    // Qt would abort with a core dump and advice that does not help.
    std::fputs("Tarv needs a desktop session (DISPLAY or WAYLAND_DISPLAY is not set).\n", stderr);
    std::exit(1);
  }
  if (x11) qputenv("QT_QPA_PLATFORM", wayland ? "xcb;wayland" : "xcb");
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

std::optional<Int64>& seams::QuitCode() {
  static std::optional<Int64> code;
  return code;
}

bool& seams::SessionQuitFlag() {
  static bool quitting = false;
  return quitting;
}

void _RuntimeRegisterAppObject(std::shared_ptr<Application> app) { AppObject() = std::move(app); }
Ref<Application> GetAppObject() { return AppObject(); }

void Quit(Int64 code) {
  seams::QuitCode() = code;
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

void QuitForSession() {
  seams::SessionQuitFlag() = true;
  QuitWhenFree();
}

bool SessionQuitting() { return seams::SessionQuitFlag(); }

std::optional<Int64> QuitRequested() { return seams::QuitCode(); }

bool WindowPositionKnown() { return !QGuiApplication::platformName().startsWith("wayland"); }

struct Runtime::Qt {
  struct PlatformChoice {
    PlatformChoice() { ChoosePlatform(); }
  };

  Qt(int& argc, char** argv) : app(argc, argv) {}
  PlatformChoice platform;  // settled before QApplication starts it
  QApplication app;
};

Runtime::Runtime(int argc, char** argv, char**) : argc_(argc), qt_(std::make_unique<Qt>(argc_, argv)) {
  // The program decides when to quit; closing a window is not enough.
  QApplication::setQuitOnLastWindowClosed(false);
  // Names the installed launcher entry, so taskbars match the windows to it.
  QGuiApplication::setDesktopFileName(TARV_APP_ID);
  InstallFontSubstitutions();
  WarnWithoutJapaneseFont();
  InstallQtTranslation();
  LoadApplicationIcon();
  InstallQuitSignals();
  WatchScreenChanges();
}

Runtime::~Runtime() {
  // Finalisers: the application object and its windows go before Qt does.
  DropAllWindows();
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
