// Starts a program on the current X display and times it from exec:
//   map      its first top-level window is mapped (MapNotify on the root)
//   paint    the window's content first equals what it settles to (the
//            window is read back until it has not changed for the settle time)
//   icon     the last change of the window's _NET_WM_ICON seen (0: none)
// Then it ends the program with SIGTERM and adds the peak resident memory
// and the CPU time the program used, and the size of _NET_WM_ICON.
//
//   startup_probe [-s settle_ms] -- program [args...]
// Prints one line: map_ms paint_ms icon_ms icon_bytes maxrss_kb cpu_ms
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {

double NowMs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// A window that went away between two requests is not an error here.
int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

std::vector<char> Snapshot(Display* dpy, Window w) {
  XWindowAttributes a{};
  if (!XGetWindowAttributes(dpy, w, &a) || a.map_state != IsViewable) return {};
  XImage* image = XGetImage(dpy, w, 0, 0, unsigned(a.width), unsigned(a.height), AllPlanes, ZPixmap);
  if (!image) return {};
  std::vector<char> pixels(image->data, image->data + size_t(image->bytes_per_line) * size_t(image->height));
  pixels.insert(pixels.end(), reinterpret_cast<char*>(&a.width), reinterpret_cast<char*>(&a.width) + sizeof a.width);
  XDestroyImage(image);
  return pixels;
}

long PropertyBytes(Display* dpy, Window w, Atom property) {
  Atom type = None;
  int format = 0;
  unsigned long items = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(dpy, w, property, 0, 0, False, AnyPropertyType, &type, &format, &items, &after, &data) !=
      Success)
    return -1;
  if (data) XFree(data);
  return type == None ? 0 : long(after);
}

}  // namespace

int main(int argc, char** argv) {
  double settleMs = 400;
  int arg = 1;
  for (; arg < argc && std::strcmp(argv[arg], "--") != 0; ++arg)
    if (std::strcmp(argv[arg], "-s") == 0 && arg + 1 < argc) settleMs = std::atof(argv[++arg]);
  if (arg + 1 >= argc) {
    std::fprintf(stderr, "usage: %s [-s settle_ms] -- program [args...]\n", argv[0]);
    return 2;
  }
  char** command = argv + arg + 1;
  const bool verbose = std::getenv("PROBE_VERBOSE") != nullptr;

  Display* dpy = XOpenDisplay(nullptr);
  if (!dpy) {
    std::fprintf(stderr, "startup_probe: no X display\n");
    return 2;
  }
  XSetErrorHandler(IgnoreErrors);
  const Window root = DefaultRootWindow(dpy);
  const Atom netWmIcon = XInternAtom(dpy, "_NET_WM_ICON", False);
  XSelectInput(dpy, root, SubstructureNotifyMask);
  XSync(dpy, False);

  const double start = NowMs();
  const pid_t child = fork();
  if (child == 0) {
    execvp(command[0], command);
    std::fprintf(stderr, "startup_probe: cannot run %s: %s\n", command[0], std::strerror(errno));
    _exit(127);
  }

  Window window = None;
  double mapped = 0, painted = 0, iconAt = 0, lastChange = 0;
  std::vector<std::pair<Window, double>> iconTimes;
  std::vector<char> last;
  const double deadline = start + 20000;
  for (;;) {
    while (XPending(dpy)) {
      XEvent e;
      XNextEvent(dpy, &e);
      if (e.type == CreateNotify && e.xcreatewindow.parent == root) {
        XSelectInput(dpy, e.xcreatewindow.window, PropertyChangeMask);
      } else if (e.type == MapNotify && e.xmap.event == root && window == None) {
        window = e.xmap.window;
        mapped = NowMs();
        if (verbose) std::fprintf(stderr, "mapped at %.2f ms\n", mapped - start);
      } else if (e.type == PropertyNotify && e.xproperty.atom == netWmIcon) {
        iconTimes.emplace_back(e.xproperty.window, NowMs());
      }
    }
    const double now = NowMs();
    if (now > deadline) break;
    if (window == None) {
      usleep(200);
      continue;
    }
    std::vector<char> shot = Snapshot(dpy, window);
    if (!shot.empty() && shot != last) {
      last.swap(shot);
      painted = lastChange = now;
      if (verbose) std::fprintf(stderr, "change at %.2f ms\n", now - start);
    }
    if (lastChange > 0 && now - lastChange > settleMs) break;
    usleep(500);
  }
  for (const auto& [w, t] : iconTimes)
    if (w == window) iconAt = t;
  const long iconBytes = window == None ? -1 : PropertyBytes(dpy, window, netWmIcon);

  kill(child, SIGTERM);
  int status = 0;
  rusage usage{};
  while (wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
  }
  const double cpu = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                     double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
  XCloseDisplay(dpy);
  if (window == None) {
    std::fprintf(stderr, "startup_probe: no window was mapped\n");
    return 1;
  }
  std::printf("%.2f %.2f %.2f %ld %ld %.1f\n", mapped - start, painted - start, iconAt > 0 ? iconAt - start : 0.0,
              iconBytes, usage.ru_maxrss, cpu);
  return 0;
}
