#include "internal/fontconfig_loading.h"

#include <system_error>

#ifdef TARV_HAS_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace rt {

FontconfigLoading::FontconfigLoading() {
#ifdef TARV_HAS_FONTCONFIG
  try {
    thread_ = std::thread([] { FcInit(); });
  } catch (const std::system_error&) {
    // No thread to be had: Qt loads fontconfig itself.
  }
#endif
}

void FontconfigLoading::Wait() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace rt
