// The fields of an Impulse Tracker header that tell the format and the tracker that saved the
// file, little-endian, at their offsets from the start of the file. OpenMPT's own format shares
// the header.
#pragma once

#include <cstddef>

namespace vellicor {

inline constexpr std::size_t kItOrderCount = 0x20;
inline constexpr std::size_t kItCreatedWith = 0x28;
inline constexpr std::size_t kItCompatibleWith = 0x2A;
inline constexpr std::size_t kItPanningSeparation = 0x34;
inline constexpr std::size_t kItPitchWheelDepth = 0x35;
inline constexpr std::size_t kItReserved = 0x3C;

// The bytes an Impulse Tracker header must hold to name the tracker that saved the file.
inline constexpr std::size_t kItHeaderLength = 64;

}  // namespace vellicor
