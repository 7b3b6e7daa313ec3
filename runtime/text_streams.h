// Text streams on files, line by line. Lines are UTF-8 text as given.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

#include "ref.h"

namespace rt {

// Writes a new file that replaces any old one only when the stream is closed:
// the lines go to a temporary file beside it (".<name>.saving-XXXXXX"), which
// Close() flushes to disk and renames over the old file in one step. Every
// step is checked; when one fails, or the stream is dropped without Close(),
// the temporary file is removed and the old file stays byte for byte, so a
// half-written file never replaces a good one.
//
// A symbolic link is written through: the file at the end of its chain of
// links is the one replaced (or made, when the link dangles), so the links
// stay. A link to something other than a file (a device, a FIFO) is itself
// replaced, and nothing is written through it. A hard link is separated from
// its other names, as any replacing rename separates it.
class TextOutputStream {
 public:
  // Makes the missing folders on the way to the file (mode 0700, as per-user
  // settings folders ought to be) and removes the temporary files that an
  // interrupted save of this file left beside it, once older than a minute (a
  // younger one may be another copy's save). Nil when the file cannot be made:
  // a file in a folder's place, no permission, a folder named `file`, a loop
  // of links; and nil when a file is there that cannot be read, which is
  // never replaced: what it holds could not be known, so it is not lost.
  static Ref<TextOutputStream> Create(const std::filesystem::path& file);

  struct Impl;
  explicit TextOutputStream(std::unique_ptr<Impl> impl);
  ~TextOutputStream();
  TextOutputStream(const TextOutputStream&) = delete;
  TextOutputStream& operator=(const TextOutputStream&) = delete;

  // Writes the text and "\n". Throws IOException when the write fails (a
  // full disk) and after Close(); a failed write ends the stream.
  void WriteLine(const std::string& text);
  // Puts the file in place with the old file's permission bits (0600 for a
  // new one). Throws IOException when a step fails or a write had failed;
  // the old file then stays. A second Close after a success does nothing.
  void Close();

 private:
  std::unique_ptr<Impl> impl_;
};

class TextInputStream {
 public:
  // How much of a file is read at most: settings files are tiny, and a
  // hostile file must not fill the memory.
  static constexpr std::size_t kReadLimit = 64 * 1024;

  // Nil when the file does not exist, cannot be opened, or is no regular
  // file (a folder, a FIFO, a device, a socket). Never waits for a writer.
  // `error`, when given, tells the two kinds of nil apart: 0 when there is
  // no file to read (none, or something else in its place), else the errno
  // of a file that may be there but cannot be read (no permission, a loop of
  // links, a failing disk).
  static Ref<TextInputStream> Open(const std::filesystem::path& file, int* error = nullptr);

  explicit TextInputStream(std::string bytes) : bytes_(std::move(bytes)) {}

  // The next line without its ending; "\n", "\r\n" and "\r" all end a line.
  // Empty text past the end of the file (or of its first kReadLimit bytes).
  std::string ReadLine();
  // True when nothing is left to read (also after Close).
  bool EndOfFile() const { return pos_ >= bytes_.size(); }
  void Close() {
    bytes_.clear();
    pos_ = 0;
  }

 private:
  std::string bytes_;
  std::size_t pos_ = 0;
};

// A fault in reading or writing a file, as a full disk, a failing device or
// a file without read permission makes it fail: the nth call from now on
// (1 = the next) of one step fails with `error`. The tests set one through a
// seam (testing.h). Read is opening a file to read it, also to learn whether
// a save may replace it; root may read any file, so only this fails it there.
enum class FileStep { None, Read, Write, Mode, Sync, Close, Rename };
struct FileFault {
  FileStep step = FileStep::None;
  int nth = 0;
  int error = 0;
};

}  // namespace rt
