// The checksum and the spelling shared by the journal's writer and reader.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vellicor {

inline constexpr std::string_view kJournalMagic = "vellicor-journal";
inline constexpr std::string_view kJournalVersion = "1";
inline constexpr std::size_t kChecksumDigits = 8;

// The CRC-32 of zlib and PNG; with so_far, of the bytes that gave so_far followed by these.
std::uint32_t Crc32(std::string_view bytes, std::uint32_t so_far = 0);

}  // namespace vellicor
