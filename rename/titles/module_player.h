// What the module player library libopenmpt makes of a file: whether its header is one it
// plays, the title and format of the formats beyond the five that Vellicor reads itself, and
// the extensions of every format it knows. The one place that reaches the library.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vellicor {

enum class HeaderVerdict {
  kModule,      // a header the player accepts
  kNotAModule,  // refused: no format's signature, counts beyond its limits, or cut short
  kUndecided,   // the bytes given end before the player can tell
};

// The player's verdict on the start of a file. `file_size` is the whole file's size when it
// is known: a header that the file ends inside is then refused.
HeaderVerdict ProbeModuleHeader(std::span<const std::byte> start,
                                std::optional<std::uint64_t> file_size);

struct PlayerTitle {
  std::string text;  // as UTF-8, as the player shows it
  std::string type;  // the format's usual extension, in small letters ("669", "mtm")
};

// Loads the whole file as the player would, without its samples and patterns, and gives its
// title and format; nullopt when the player cannot open it.
std::optional<PlayerTitle> PlayerTitleOf(std::span<const std::byte> file);

// The extensions, in small letters and without the dot, of every format the player opens.
const std::vector<std::string>& PlayerExtensions();

}  // namespace vellicor
