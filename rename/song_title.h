// The song title that an Impulse Tracker module stores in its header.
#pragma once

#include <optional>
#include <string>

#include "rename/file_services.h"

namespace vellicor {

// Reads the 26-byte song-name field (offsets 4 to 29) and cuts the zero bytes
// off its end. Gives nullopt, the empty-title verdict, when the field holds
// nothing after its first byte; otherwise a title of 2 to 26 bytes, taken as
// it stands. Throws EInOutError; the file is closed on every path.
std::optional<std::string> ReadSongTitle(FileServices& files, const std::string& path);

}  // namespace vellicor
