/*
 * Each seam is a function-local static: it is built at first use, starts empty or zero, and lasts
 * for the whole program. Tests assign to it through the returned reference, and the runtime reads
 * it there.
 */
#include "internal/seams.h"

namespace rt::seams {

std::function<LocalTime()>& Clock() {
  static std::function<LocalTime()> clock;
  return clock;
}

std::function<void(const std::string&)>& MsgBoxAnswer() {
  static std::function<void(const std::string&)> answer;
  return answer;
}

std::function<bool(Color&, const std::string&)>& SelectColorAnswer() {
  static std::function<bool(Color&, const std::string&)> answer;
  return answer;
}

std::optional<std::vector<ScreenRect>>& Screens() {
  static std::optional<std::vector<ScreenRect>> screens;
  return screens;
}

std::optional<FrameMargins>& Frame() {
  static std::optional<FrameMargins> frame;
  return frame;
}

std::optional<std::string>& PictureFolder() {
  static std::optional<std::string> folder;
  return folder;
}

// Zero until the first read; the reference lets callers count and reset the number in place.
Int64& PictureReads() {
  static Int64 reads = 0;
  return reads;
}

FileFault& PendingFileFault() {
  static FileFault fault;
  return fault;
}

}  // namespace rt::seams
