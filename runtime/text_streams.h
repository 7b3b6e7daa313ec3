// Text streams on files, line by line. Lines are UTF-8 text as given.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "ref.h"

namespace rt {

// Writes a new file that replaces any old one only when the stream is closed:
// the lines go to a temporary file beside it, which Close() renames over the
// old file in one step. A stream dropped without Close() (an error or an
// exception on the way) discards what it wrote and leaves the old file as it
// was, so a half-written file never replaces a good one.
class TextOutputStream {
 public:
  // Nil when the file cannot be created (missing folder, no permission, a
  // folder of that name).
  static Ref<TextOutputStream> Create(const std::filesystem::path& file);

  struct Impl;
  explicit TextOutputStream(std::unique_ptr<Impl> impl);
  ~TextOutputStream();
  TextOutputStream(const TextOutputStream&) = delete;
  TextOutputStream& operator=(const TextOutputStream&) = delete;

  // Writes the text and "\n". Throws IOException after Close().
  void WriteLine(const std::string& text);
  // Puts the file in place. Throws IOException when that fails (a write
  // error, a full disk); the old file then stays. A second Close does nothing.
  void Close();

 private:
  std::unique_ptr<Impl> impl_;
};

class TextInputStream {
 public:
  // Nil when the file does not exist, is a folder or cannot be opened.
  static Ref<TextInputStream> Open(const std::filesystem::path& file);

  explicit TextInputStream(std::ifstream in) : in_(std::move(in)) {}

  // The next line without its ending; "\n", "\r\n" and "\r" all end a line.
  // Empty text past the end of the file.
  std::string ReadLine();
  // True when nothing is left to read (also after Close).
  bool EndOfFile() const;
  void Close() { in_.close(); }

 private:
  mutable std::ifstream in_;  // peeking for EndOfFile moves no position
};

}  // namespace rt
