#include "internal/quit_signals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <atomic>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

#include "application.h"

namespace rt {
namespace {

// A signal handler may only write to a descriptor; the event loop reads the
// other end and starts the session's quit there.
int pipe_ends[2] = {-1, -1};

// Set by the first signal. Lock-free, so the handlers may test it, also when
// two signals reach two threads at once.
std::atomic_flag signalled = ATOMIC_FLAG_INIT;

void OnSignal(int sig) {
  if (signalled.test_and_set()) {
    // The session asks again while its quit runs: something hangs, so end
    // now, the way the signal ends a program that does not handle it. The
    // signal is blocked in its own handler and arrives when this returns.
    signal(sig, SIG_DFL);
    raise(sig);
    return;
  }
  const char byte = 1;
  [[maybe_unused]] auto written = write(pipe_ends[0], &byte, 1);
}

}  // namespace

void InstallQuitSignals() {
  if (pipe_ends[0] != -1 || socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pipe_ends) != 0) return;
  auto* notifier = new QSocketNotifier(pipe_ends[1], QSocketNotifier::Read, qApp);
  QObject::connect(notifier, &QSocketNotifier::activated, [notifier] {
    char byte;
    [[maybe_unused]] auto got = read(pipe_ends[1], &byte, 1);
    notifier->setEnabled(false);  // one quit is enough
    QuitForSession();
  });
  struct sigaction action = {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int sig : {SIGTERM, SIGHUP, SIGINT}) sigaction(sig, &action, nullptr);
}

}  // namespace rt
