#include "internal/screen_changes.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include "handlers.h"
#include "window.h"

namespace rt {
namespace {

bool told_soon = false;

// Handlers run one at a time: while one runs (a dialog waits for a person),
// the windows hear of the change once it has returned.
void TellWindows() {
  if (InHandler()) {
    QTimer::singleShot(100, TellWindows);
    return;
  }
  told_soon = false;
  for (const Ref<Window>& window : LiveWindows()) RunHandler([&window] { window->Event_ScreensChanged(); });
}

// One change brings several signals (a screen removed, another made the main
// one, its geometry given); the windows hear of them once, after the last.
void ScreensChanged() {
  if (told_soon) return;
  told_soon = true;
  QTimer::singleShot(0, TellWindows);
}

void WatchGeometry(QScreen* screen) {
  QObject::connect(screen, &QScreen::geometryChanged, qGuiApp, ScreensChanged);
}

}  // namespace

void WatchScreenChanges() {
  static bool watching = false;
  if (watching || !qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
  watching = true;
  for (QScreen* screen : QGuiApplication::screens()) WatchGeometry(screen);
  QObject::connect(qGuiApp, &QGuiApplication::screenAdded, qGuiApp, [](QScreen* screen) {
    WatchGeometry(screen);
    ScreensChanged();
  });
  QObject::connect(qGuiApp, &QGuiApplication::screenRemoved, qGuiApp, ScreensChanged);
  QObject::connect(qGuiApp, &QGuiApplication::primaryScreenChanged, qGuiApp, ScreensChanged);
}

}  // namespace rt
