// Loading fontconfig's setup and its caches of the installed fonts (XML
// files, a cache per font folder) is most of what the first text costs: 5 to
// 7 ms of a start. It needs nothing of Qt, so it runs on a thread of its own
// while Qt loads its plug-ins and connects to the display.
#pragma once

#include "internal/runtime_only.h"

#include <thread>

namespace rt {

class FontconfigLoading {
 public:
  // Starts loading; without fontconfig (or a thread to spare) Qt loads it
  // when it first needs it, as it would anyway.
  FontconfigLoading();
  ~FontconfigLoading() { Wait(); }
  FontconfigLoading(const FontconfigLoading&) = delete;
  FontconfigLoading& operator=(const FontconfigLoading&) = delete;

  // Returns once fontconfig is loaded. Qt's font database must not be used
  // before: each would load a setup of its own, and one would be thrown away.
  void Wait();

 private:
  std::thread thread_;
};

}  // namespace rt
