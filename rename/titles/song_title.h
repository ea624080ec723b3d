// The song title that an Impulse Tracker module stores in its header.
#pragma once

#include <optional>
#include <string>

#include "rename/files/file_services.h"

namespace vellicor {

// Reads the start of the file in one request: the 26-byte song-name field
// (offsets 4 to 29) and the header fields that name the tracker which saved
// the file. Cuts the zero bytes off the field's end and gives nullopt, the
// empty-title verdict, when it holds nothing after its first byte; otherwise
// the title of 2 to 26 bytes decoded in that tracker's character set, as UTF-8.
// Throws FileReadError; the file is closed on every path. Keeps no state, so
// several threads may read at once.
std::optional<std::string> ReadSongTitle(FileServices& files, const std::string& path);

}  // namespace vellicor
