// Writes small, valid Impulse Tracker modules with a chosen song-name field,
// for tests, benchmarks and the sample folder of `make run` (the other formats:
// tools/format_fixtures.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vellicor::fixtures {

inline constexpr std::size_t kSongNameLength = 26;

// The header's "created with" and "compatible with" fields, by which a module
// tells which tracker saved it. Versions are written as hex digits: 0x0214 is 2.14.
struct TrackerVersion {
  std::uint16_t created_with = 0x0214;  // Impulse Tracker 2.14
  std::uint16_t compatible_with = 0x0200;
};

// The whole file: the "IMPM" header with the song-name field (any bytes, at
// most 26, padded with zero bytes) and the tracker version, one order that
// ends the song, and no instruments, samples or patterns. Throws
// std::invalid_argument for a field longer than 26 bytes.
std::string ModuleBytes(std::string_view song_name_field, TrackerVersion tracker = {});

// Creates or replaces the file at path with ModuleBytes(song_name_field, tracker).
// Throws std::system_error when the file cannot be written.
void WriteModule(const std::string& path, std::string_view song_name_field,
                 TrackerVersion tracker = {});

// Creates or replaces the file at path with the bytes, of any format.
// Throws std::system_error when the file cannot be written.
void WriteBytes(const std::string& path, std::string_view bytes);

}  // namespace vellicor::fixtures
