// A logout, a shutdown or `kill` ends the program with SIGTERM (SIGHUP when
// its terminal goes, SIGINT from Ctrl+C): each becomes the session's quit,
// so the windows close with their events and nothing they keep is lost. The
// signals that a session's end sends together (SIGTERM and at once SIGHUP)
// are that one request; a second Ctrl+C, or any signal seconds after the
// first, means the quit hangs, and ends the process at once.
#pragma once

#include "internal/runtime_only.h"

namespace rt {

void InstallQuitSignals();

}  // namespace rt
