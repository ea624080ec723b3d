// The places of the user's own that the volume selector offers before the volumes: the home
// folder, and the music folder that the desktop's user folders name, where it exists.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/folder_panel/mounted_volumes.h"

namespace vellicor::ui {

// The music folder that a user-dirs.dirs text names (XDG_MUSIC_DIR, "$HOME" expanded), or
// empty when it names none.
std::string MusicFolderOf(std::string_view user_dirs, const std::string& home);

// Home first, then the music folder, each only where it is a folder; as bytes.
std::vector<Volume> PersonalPlaces();

// The places, then the mounted real file systems.
std::vector<Volume> OfferedVolumes();

}  // namespace vellicor::ui
