// The signals that end the program: the first starts the session's quit; the
// ones a session's end sends with it are the same request and let that quit
// finish its save; a second Ctrl+C, or a signal long after the first (the
// quit hangs), ends the process at once, as the signal does by default.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

#include "internal/quit_signals.h"
#include "testing.h"

namespace rt {
namespace {

struct SignalCase {
  const char* name;
  int first, second;
  int seconds_between;
  bool ends_at_once;
};
void PrintTo(const SignalCase& c, std::ostream* os) { *os << c.name; }

class QuitSignalsTest : public testing::TestWithParam<SignalCase> {};

// Each case runs in a process of its own: a signal that ends it ends only that.
TEST_P(QuitSignalsTest, SecondSignalEndsTheProcessOnlyWhenTheQuitHangs) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const SignalCase& c = GetParam();
  const auto send_both = [&c] {
    InstallQuitSignals();
    raise(c.first);
    BackdateQuitSignal(c.seconds_between);
    raise(c.second);
    std::exit(0);  // still running: the quit goes on
  };
  if (c.ends_at_once)
    EXPECT_EXIT(send_both(), testing::KilledBySignal(c.second), "");
  else
    EXPECT_EXIT(send_both(), testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, QuitSignalsTest,
    testing::Values(
        // A session's end: systemd sends SIGHUP right after SIGTERM.
        SignalCase{"term_then_hup", SIGTERM, SIGHUP, 0, false},
        SignalCase{"hup_then_term", SIGHUP, SIGTERM, 0, false},
        SignalCase{"term_twice", SIGTERM, SIGTERM, 1, false},
        SignalCase{"term_then_ctrl_c", SIGTERM, SIGINT, 1, false},
        SignalCase{"ctrl_c_then_term", SIGINT, SIGTERM, 0, false},
        // A person in a terminal pressing Ctrl+C again.
        SignalCase{"ctrl_c_twice", SIGINT, SIGINT, 0, true},
        // Seconds later the quit is stuck: whatever comes ends it.
        SignalCase{"term_then_hup_much_later", SIGTERM, SIGHUP, 10, true},
        SignalCase{"term_twice_much_later", SIGTERM, SIGTERM, 10, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rt
