// Libraries' own setup, loaded on a thread of its own while the main thread
// goes on with what does not need it yet. Their first use on the main thread
// then finds it loaded; both libraries below lock their setup, so a use that
// comes early waits for it rather than loading a second one.
#pragma once

#include <thread>

namespace rt {

class LoadingAhead {
 public:
  // Starts `load`. With none, or no thread to be had, the library loads its
  // setup on first use, as it would anyway.
  explicit LoadingAhead(void (*load)() = nullptr);
  ~LoadingAhead() { Wait(); }
  LoadingAhead(const LoadingAhead&) = delete;
  LoadingAhead& operator=(const LoadingAhead&) = delete;

  // Returns once the setup is loaded.
  void Wait();

 private:
  std::thread thread_;
};

// fontconfig's setup and its caches of the installed fonts (XML files, a
// cache per font folder): most of what the first text costs, 5 to 7 ms of a
// start. It needs nothing of Qt. Nothing is loaded without fontconfig's
// headers.
LoadingAhead LoadFontconfigAhead();

// Xlib's tables for the current locale, through which Qt writes each window
// title to the legacy WM_NAME: 0.4 to 1.3 ms at the first window. It needs the
// locale QApplication sets. Nothing is loaded on other platforms than X11 or
// without Xlib's headers.
LoadingAhead LoadXlibLocaleAhead();

}  // namespace rt
