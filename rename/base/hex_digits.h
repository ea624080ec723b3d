// Lowercase hexadecimal digits, the one spelling of the journal's checksums and escaped bytes
// and of the hidden temporary names.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vellicor {

inline constexpr std::string_view kLowerHexDigits = "0123456789abcdef";

// The value of one lowercase hexadecimal digit; nothing for any other byte, 'A'-'F' too.
std::optional<unsigned> LowerHexValue(char digit);

// The number that one to eight lowercase hexadecimal digits spell; nothing for anything else.
std::optional<std::uint32_t> ParseLowerHex32(std::string_view digits);

}  // namespace vellicor
