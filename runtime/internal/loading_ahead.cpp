#include "internal/loading_ahead.h"

#include <QGuiApplication>

#include <system_error>

#ifdef TARV_HAS_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif
#ifdef TARV_HAS_XLIB
#include <X11/Xlib.h>
#endif

namespace rt {

LoadingAhead::LoadingAhead(void (*load)()) {
  if (!load) return;
  try {
    thread_ = std::thread(load);
  } catch (const std::system_error&) {
    // No thread to be had: the library loads its setup when it is first used.
  }
}

void LoadingAhead::Wait() {
  if (thread_.joinable()) thread_.join();
}

LoadingAhead LoadFontconfigAhead() {
#ifdef TARV_HAS_FONTCONFIG
  return LoadingAhead([] { FcInit(); });
#else
  return LoadingAhead();
#endif
}

LoadingAhead LoadXlibLocaleAhead() {
#ifdef TARV_HAS_XLIB
  if (QGuiApplication::platformName() == QLatin1String("xcb")) return LoadingAhead([] { XSupportsLocale(); });
#endif
  return LoadingAhead();
}

}  // namespace rt
