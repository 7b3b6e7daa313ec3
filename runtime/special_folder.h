// The user's special folders.
#pragma once

#include "folder_item.h"
#include "ref.h"

namespace rt::SpecialFolder {

// The user's Library folder. On macOS ~/Library. On other desktops the home
// folder, whose child "Application Support" stands for the per-user
// configuration folder: $XDG_CONFIG_HOME, or ~/.config when that is unset,
// empty or not an absolute path. Nil when the home folder is unknown.
Ref<FolderItem> Library();

}  // namespace rt::SpecialFolder
