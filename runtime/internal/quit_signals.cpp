#include "runtime/internal/quit_signals.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

#include "runtime/application.h"
#include "runtime/handlers.h"

namespace rt {
namespace {

// A signal handler may only write to a descriptor; the event loop reads the
// other end and quits between two handlers, as the quit command does.
int pipe_ends[2] = {-1, -1};

void OnSignal(int) {
  const char byte = 1;
  [[maybe_unused]] auto written = write(pipe_ends[0], &byte, 1);
}

// Handlers run one at a time: while one waits on a dialog, so does the quit.
void QuitWhenFree() {
  if (InHandler()) {
    QTimer::singleShot(100, QuitWhenFree);
    return;
  }
  RunHandler([] { QuitClosingWindows(); });
}

}  // namespace

void InstallQuitSignals() {
  if (pipe_ends[0] != -1 || socketpair(AF_UNIX, SOCK_STREAM, 0, pipe_ends) != 0) return;
  auto* notifier = new QSocketNotifier(pipe_ends[1], QSocketNotifier::Read, qApp);
  QObject::connect(notifier, &QSocketNotifier::activated, [] {
    char byte;
    [[maybe_unused]] auto got = read(pipe_ends[1], &byte, 1);
    QuitWhenFree();
  });
  struct sigaction action = {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int sig : {SIGTERM, SIGHUP, SIGINT}) sigaction(sig, &action, nullptr);
}

}  // namespace rt
