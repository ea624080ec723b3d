// Lowercase hexadecimal digits, the one spelling of the journal's checksums and escaped bytes
// and of the hidden temporary names; and digits of either case, as others write them (the
// escapes of a URI).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vellicor {

inline constexpr std::string_view kLowerHexDigits = "0123456789abcdef";

// The value of one lowercase hexadecimal digit; nothing for any other byte, 'A'-'F' too.
std::optional<unsigned> LowerHexValue(char digit);

// The value of one hexadecimal digit of either case; nothing for any other byte.
std::optional<unsigned> HexValue(char digit);

// The number that one to eight lowercase hexadecimal digits spell; nothing for anything else.
std::optional<std::uint32_t> ParseLowerHex32(std::string_view digits);

}  // namespace vellicor
