// An item of the file system: a file or folder that may or may not exist.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "ref.h"
#include "text_streams.h"

namespace rt {

class FolderItem {
 public:
  // `aliases` name children that stand for another place, as the user's
  // Library folder's "Application Support" does on desktops without one.
  explicit FolderItem(std::filesystem::path path,
                      std::map<std::string, std::filesystem::path> aliases = {});

  // The item named `name` in this folder, whether or not it exists, also in
  // a folder that does not exist yet. Nil when this item is something other
  // than a folder (a file in its place) or cannot be looked at, or when the
  // name is no single name (empty, ".", "..", or holding a "/"). An alias is
  // given even then.
  Ref<FolderItem> Child(const std::string& name) const;

  bool Exists() const;
  bool Directory() const;
  std::string NativePath() const { return path_.string(); }

  // See TextOutputStream: makes the missing folders on the way (0700); the
  // new file replaces the old one only at Close(), through symbolic links;
  // nil for a file that is there but cannot be read, which is never replaced.
  Ref<TextOutputStream> CreateTextFile() const;
  // See TextInputStream: only a regular file, at most its first 64 KiB.
  // Sets LastErrorCode.
  Ref<TextInputStream> OpenAsTextFile();
  // Why the last OpenAsTextFile gave nil although a file may be there (an
  // errno: no permission, a loop of links, a failing disk); 0 after a
  // success and when there was no file to read.
  int LastErrorCode() const { return last_error_; }

  // The file's four-character Mac creator and type codes. Where the file
  // system keeps no such codes, setting does nothing and reading gives "".
  std::string MacCreator() const;
  void MacCreator(const std::string& code);
  std::string MacType() const;
  void MacType(const std::string& code);

 private:
  std::filesystem::path path_;
  std::map<std::string, std::filesystem::path> aliases_;
  int last_error_ = 0;
};

}  // namespace rt
