// The song title that a tracker module stores in its header.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "rename/files/file_services.h"
#include "rename/titles/module_format.h"

namespace vellicor {

struct SongTitle {
  std::string text;     // as UTF-8
  ModuleFormat format;  // told by the header's signature
  // For kOther, the extension of the new name: the module player's name for the format, in
  // capitals (".669", ".MTM"); empty for the formats that have one of their own.
  std::string other_extension{};
  bool operator==(const SongTitle&) const = default;
};

// The extension that the title's new name ends in.
std::string_view NewNameExtension(const SongTitle& title);

// The signature decides first. Reads the start of the file in one request:
// enough for the five formats' signatures, their title fields and the header
// fields that name the tracker which saved the file. A file with one of their
// signatures that ends before its title field (an Impulse Tracker file under 30
// bytes) fails with "Read beyond end of file". Gives nullopt, the empty-title
// verdict, for a file that is not a module: one whose header the module player
// refuses (no signature, too short to hold one, counts beyond the format's
// limits) and one it cannot open; and for a title of fewer than two bytes once
// its padding is cut. A file without the five formats' signatures is read whole,
// once, and its title is the module player's. Otherwise the title decoded in
// that tracker's character set, with the format. Throws FileReadError naming the
// path; the file is closed on every path. Keeps no state, so several threads may
// read at once.
std::optional<SongTitle> ReadSongTitle(FileServices& files, const std::string& path);

}  // namespace vellicor
