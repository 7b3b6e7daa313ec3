// The seams' setters, which only the tests link (testing.h).
#include <utility>

#include "internal/seams.h"
#include "testing.h"

namespace rt {

void SetClock(std::function<LocalTime()> clock) { seams::Clock() = std::move(clock); }

void SetMsgBoxHandler(std::function<void(const std::string&)> handler) {
  seams::MsgBoxAnswer() = std::move(handler);
}

void SetSelectColorHandler(std::function<bool(Color&, const std::string&)> handler) {
  seams::SelectColorAnswer() = std::move(handler);
}

void SetScreens(std::optional<std::vector<ScreenRect>> screens) { seams::Screens() = std::move(screens); }

void SetFrame(std::optional<FrameMargins> frame) { seams::Frame() = frame; }

void SetPictureFolder(std::optional<std::string> folder) { seams::PictureFolder() = std::move(folder); }

Int64 PictureFileReads() { return seams::PictureReads(); }

// The file code's Injected consumes this fault: the nth call of that step from now fails with the
// given errno, and then the fault clears itself.
void SetFileFault(FileFault fault) { seams::PendingFileFault() = fault; }

void ResetQuitRequest() {
  seams::QuitCode().reset();
  seams::SessionQuitFlag() = false;
}

// Moves the recorded first quit signal `seconds` earlier, its milliseconds held above the low 8
// bits: 2 seconds subtracts 2000 << 8 = 512000. Zero means none recorded and stays zero.
void BackdateQuitSignal(int seconds) {
  std::atomic<std::uint64_t>& first = seams::FirstQuitSignal();
  if (first != 0) first -= std::uint64_t(seconds) * 1000 << 8;
}

}  // namespace rt
