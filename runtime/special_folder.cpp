#include "special_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <vector>

namespace rt::SpecialFolder {
namespace {

// Read afresh at each call, so a changed environment counts.
std::optional<std::filesystem::path> Home() {
  if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home);
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
      found->pw_dir && *found->pw_dir)
    return std::filesystem::path(found->pw_dir);
  return std::nullopt;
}

#ifndef __APPLE__
// The XDG rule: a relative path in the variable is invalid and ignored.
std::filesystem::path ConfigHome(const std::filesystem::path& home) {
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config) {
    std::filesystem::path p(config);
    if (p.is_absolute()) return p;
  }
  return home / ".config";
}
#endif

}  // namespace

Ref<FolderItem> Library() {
  const auto home = Home();
  if (!home) return nullptr;
#ifdef __APPLE__
  return std::make_shared<FolderItem>(*home / "Library");
#else
  return std::make_shared<FolderItem>(
      *home, std::map<std::string, std::filesystem::path>{{"Application Support", ConfigHome(*home)}});
#endif
}

}  // namespace rt::SpecialFolder
