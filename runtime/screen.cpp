/*
 * Lists the screens as plain rectangles, taken from the test seam when it is set and from Qt
 * otherwise, and answers Screen and ScreenCount from a fresh list at each call.
 */
#include "screen.h"

#include <QGuiApplication>
#include <QScreen>

#include <vector>

#include "internal/seams.h"

namespace rt {
namespace {

// Qt's logical geometry, the primary screen first and the others after it in
// Qt's order.
std::vector<ScreenRect> RealScreens() {
  std::vector<ScreenRect> out;
  // A process without a QGuiApplication has no screens, so the list stays empty.
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return out;
  QScreen* primary = QGuiApplication::primaryScreen();
  auto add = [&out](const QScreen* s) {
    const QRect g = s->geometry();
    out.push_back({g.x(), g.y(), g.width(), g.height()});
  };
  if (primary) add(primary);
  for (const QScreen* s : QGuiApplication::screens())
    if (s != primary) add(s);
  return out;
}

std::vector<ScreenRect> Screens() { return seams::Screens() ? *seams::Screens() : RealScreens(); }

}  // namespace

Ref<ScreenInfo> Screen(Int64 index) {
  const auto screens = Screens();
  // An index outside the list gives nil rather than an error.
  if (index < 0 || index >= static_cast<Int64>(screens.size())) return nullptr;
  return std::make_shared<ScreenInfo>(screens[static_cast<std::size_t>(index)]);
}

Int64 ScreenCount() { return static_cast<Int64>(Screens().size()); }

}  // namespace rt
