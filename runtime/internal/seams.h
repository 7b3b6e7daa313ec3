// The state behind the runtime's seams. The hooks that set it (testing.h) are
// in a library of their own that only the tests link, so in the program each
// stays empty and every operation does the real thing.
#pragma once

#include "internal/runtime_only.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "basics.h"
#include "date.h"
#include "screen.h"
#include "text_streams.h"
#include "window.h"

namespace rt::seams {

// While set, each answers in place of the real one.
std::function<LocalTime()>& Clock();
std::function<void(const std::string&)>& MsgBoxAnswer();
std::function<bool(Color&, const std::string&)>& SelectColorAnswer();
std::optional<std::vector<ScreenRect>>& Screens();
std::optional<FrameMargins>& Frame();  // every window's
std::optional<std::string>& PictureFolder();

// How many pictures _OpenFromApp has tried to read.
Int64& PictureReads();
// The fault the next steps of writing a file wait for; none by default.
FileFault& PendingFileFault();

// The run's quit request (kept with the quit, in application.cpp), which the
// tests forget between one test and the next.
std::optional<Int64>& QuitCode();
bool& SessionQuitFlag();
// The first quit signal and when it came, as (monotonic milliseconds << 8 |
// signal number), 0 before any (kept with the signals, in quit_signals.cpp).
std::atomic<std::uint64_t>& FirstQuitSignal();

}  // namespace rt::seams
