// The pieces the fixture writers build files from.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tools/module_fixture.h"

namespace vellicor::fixtures {

inline void AppendByte(std::string& out, std::uint8_t value) {
  out.push_back(static_cast<char>(value));
}

inline void AppendWord(std::string& out, std::uint16_t value) {  // little-endian
  AppendByte(out, static_cast<std::uint8_t>(value & 0xFF));
  AppendByte(out, static_cast<std::uint8_t>(value >> 8));
}

inline void AppendLong(std::string& out, std::uint32_t value) {
  AppendWord(out, static_cast<std::uint16_t>(value & 0xFFFF));
  AppendWord(out, static_cast<std::uint16_t>(value >> 16));
}

inline void AppendBigEndianWord(std::string& out, std::uint16_t value) {
  AppendByte(out, static_cast<std::uint8_t>(value >> 8));
  AppendByte(out, static_cast<std::uint8_t>(value & 0xFF));
}

// The "IMPM" header with the song-name field and the tracker version, and the
// one order that ends the song; the sample pointers, `samples` of them, follow.
std::string ItHeaderBytes(std::string_view song_name_field, TrackerVersion tracker,
                          std::uint16_t samples);

}  // namespace vellicor::fixtures
