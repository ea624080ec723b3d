// The song title that a tracker module stores in its header.
#pragma once

#include <optional>
#include <string>

#include "rename/files/file_services.h"
#include "rename/titles/module_format.h"

namespace vellicor {

struct SongTitle {
  std::string text;     // as UTF-8
  ModuleFormat format;  // told by the header's signature
  bool operator==(const SongTitle&) const = default;
};

// Reads the start of the file in one request: enough for every format's
// signature, its title field and the header fields that name the tracker which
// saved the file. A file shorter than 30 bytes fails with "Read beyond end of
// file", as no Impulse Tracker module is. Gives nullopt, the empty-title verdict,
// for a file without any format's signature and for a field that holds fewer
// than two bytes once its padding is cut; otherwise the title decoded in that
// tracker's character set, with the format. Throws FileReadError; the file is
// closed on every path. Keeps no state, so several threads may read at once.
std::optional<SongTitle> ReadSongTitle(FileServices& files, const std::string& path);

}  // namespace vellicor
