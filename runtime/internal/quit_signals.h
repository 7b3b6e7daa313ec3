// A logout, a shutdown or `kill` ends the program with SIGTERM (SIGHUP when
// its terminal goes, SIGINT from Ctrl+C): each becomes the platform's quit,
// so the windows close with their events and nothing they keep is lost.
#pragma once

namespace rt {

void InstallQuitSignals();

}  // namespace rt
