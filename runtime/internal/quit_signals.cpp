#include "internal/quit_signals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <atomic>
#include <csignal>
#include <cstdint>
#include <ctime>
#include <sys/socket.h>
#include <unistd.h>

#include "application.h"
#include "internal/seams.h"

namespace rt {
namespace {

// A signal handler may only write to a descriptor; the event loop reads the
// other end and starts the session's quit there.
int pipe_ends[2] = {-1, -1};

// A session's end sends SIGTERM and at once SIGHUP (systemd's SendSIGHUP),
// and may repeat itself: only a signal this long after the first means that
// the quit hangs.
constexpr std::uint64_t kPatienceMs = 3000;

static_assert(std::atomic<std::uint64_t>::is_always_lock_free,
              "a signal handler may use only lock-free atomics");

// Milliseconds of the monotonic clock, never 0 (clock_gettime may be called
// in a signal handler).
std::uint64_t NowMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return std::uint64_t(now.tv_sec) * 1000 + std::uint64_t(now.tv_nsec) / 1000000 + 1;
}

// Ctrl+C twice in a terminal, or any signal long after the first: end now.
bool EndsAtOnce(std::uint64_t first, int sig, std::uint64_t now) {
  const int first_sig = int(first & 0xff);
  return (sig == SIGINT && first_sig == SIGINT) || now - (first >> 8) > kPatienceMs;
}

void OnSignal(int sig) {
  const std::uint64_t now = NowMs();
  std::uint64_t first = 0;
  if (seams::FirstQuitSignal().compare_exchange_strong(first, now << 8 | std::uint64_t(sig))) {
    const char byte = 1;
    [[maybe_unused]] auto written = write(pipe_ends[0], &byte, 1);
    return;
  }
  if (!EndsAtOnce(first, sig, now)) return;  // the same request again: the quit runs
  // End the way the signal ends a program that does not handle it. The
  // signal is blocked in its own handler and arrives when this returns.
  signal(sig, SIG_DFL);
  raise(sig);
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

// One word, so that a handler reads and sets both at once, also when two
// signals reach two threads together.
std::atomic<std::uint64_t>& seams::FirstQuitSignal() {
  static std::atomic<std::uint64_t> first{0};
  return first;
}

}  // namespace rt
