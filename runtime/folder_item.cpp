/*
 * Lets a FolderItem answer questions about its path, with a map of alias names. Child resolves a
 * name through the aliases first, then as one name under the path. Exists and Directory pass
 * std::filesystem an error code, so a failure reads as false. OpenAsTextFile records the stream's
 * error in last_error_. The four-character codes live in extended attributes: on Apple both share
 * one 32-byte block, and elsewhere each code has its own attribute.
 */
#include "folder_item.h"

#include <sys/xattr.h>

#include <array>
#include <utility>

namespace rt {
namespace {

enum class Code { Type, Creator };

#ifdef __APPLE__
// The Finder keeps both codes in its 32-byte info: type at 0, creator at 4.
constexpr std::size_t kInfoSize = 32;

std::size_t OffsetOf(Code code) { return code == Code::Type ? 0 : 4; }

std::string ReadCode(const std::string& file, Code code) {
  std::array<char, kInfoSize> info{};
  // Anything but a full 32-byte read, such as a missing attribute or file, gives ""; four zero
  // bytes also read as no code.
  if (getxattr(file.c_str(), XATTR_FINDERINFO_NAME, info.data(), info.size(), 0, 0) !=
      static_cast<ssize_t>(kInfoSize))
    return "";
  std::string s(info.data() + OffsetOf(code), 4);
  return s == std::string(4, '\0') ? "" : s;
}

void WriteCode(const std::string& file, Code code, const std::string& value) {
  std::array<char, kInfoSize> info{};
  // The block is read first so the other code and the rest of the block survive the write; if the
  // read fails, the block stays zeroed and only this code is set.
  getxattr(file.c_str(), XATTR_FINDERINFO_NAME, info.data(), info.size(), 0, 0);
  // The value is cut or padded to four characters: "ab" is written as "ab  ", and "ABCDEF" as
  // "ABCD".
  std::string four = value.substr(0, 4);
  four.resize(4, ' ');
  std::copy(four.begin(), four.end(), info.begin() + OffsetOf(code));
  setxattr(file.c_str(), XATTR_FINDERINFO_NAME, info.data(), info.size(), 0, 0);
}
#else
// Elsewhere the codes live in user extended attributes; a file system
// without them (or a missing file) makes these quietly do nothing.
const char* AttributeOf(Code code) {
  return code == Code::Type ? "user.mac.type" : "user.mac.creator";
}

std::string ReadCode(const std::string& file, Code code) {
  // A first call with no buffer asks for the size and a second call reads the value; the result is
  // cut to what the second call got, in case the value shrank in between.
  const ssize_t size = getxattr(file.c_str(), AttributeOf(code), nullptr, 0);
  if (size <= 0) return "";
  std::string value(static_cast<std::size_t>(size), '\0');
  const ssize_t got = getxattr(file.c_str(), AttributeOf(code), value.data(), value.size());
  if (got < 0) return "";
  value.resize(static_cast<std::size_t>(got));
  return value;
}

void WriteCode(const std::string& file, Code code, const std::string& value) {
  setxattr(file.c_str(), AttributeOf(code), value.data(), value.size(), 0);
}
#endif

bool IsSingleName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

}  // namespace

FolderItem::FolderItem(std::filesystem::path path,
                       std::map<std::string, std::filesystem::path> aliases)
    : path_(std::move(path)), aliases_(std::move(aliases)) {}

Ref<FolderItem> FolderItem::Child(const std::string& name) const {
  // Aliases are checked before the name test, so an alias key is found even when it is no single
  // name.
  if (auto alias = aliases_.find(name); alias != aliases_.end())
    return std::make_shared<FolderItem>(alias->second);
  if (!IsSingleName(name)) return nullptr;
  // A missing folder may still be made (a save makes its folders), so its
  // children are items too; a file or anything else in its place has none.
  std::error_code ec;
  const auto type = std::filesystem::status(path_, ec).type();
  if (type != std::filesystem::file_type::directory && type != std::filesystem::file_type::not_found)
    return nullptr;
  return std::make_shared<FolderItem>(path_ / name);
}

bool FolderItem::Exists() const {
  std::error_code ec;
  return std::filesystem::exists(path_, ec);
}

bool FolderItem::Directory() const {
  std::error_code ec;
  return std::filesystem::is_directory(path_, ec);
}

Ref<TextOutputStream> FolderItem::CreateTextFile() const { return TextOutputStream::Create(path_); }

Ref<TextInputStream> FolderItem::OpenAsTextFile() { return TextInputStream::Open(path_, &last_error_); }

std::string FolderItem::MacCreator() const { return ReadCode(path_.string(), Code::Creator); }
void FolderItem::MacCreator(const std::string& code) { WriteCode(path_.string(), Code::Creator, code); }
std::string FolderItem::MacType() const { return ReadCode(path_.string(), Code::Type); }
void FolderItem::MacType(const std::string& code) { WriteCode(path_.string(), Code::Type, code); }

}  // namespace rt
