/*
 * Takes a digit's value from its position in kLowerHexDigits and builds numbers from such values.
 */
#include "rename/base/hex_digits.h"

namespace vellicor {

std::optional<unsigned> LowerHexValue(char digit) {
  const auto at = kLowerHexDigits.find(digit);
  if (at == std::string_view::npos) return std::nullopt;
  return static_cast<unsigned>(at);
}

std::optional<unsigned> HexValue(char digit) {
  if (digit >= 'A' && digit <= 'F') return static_cast<unsigned>(digit - 'A' + 10);
  return LowerHexValue(digit);
}

std::optional<std::uint32_t> ParseLowerHex32(std::string_view digits) {
  if (digits.empty() || digits.size() > 8) return std::nullopt;
  std::uint32_t value = 0;
  for (const char digit : digits) {
    const auto digit_value = LowerHexValue(digit);
    if (!digit_value) return std::nullopt;
    // "1f" gives 1, then 1 * 16 + 15 = 31. Eight digits fill the 32 bits exactly, so none is
    // shifted out.
    value = value << 4 | *digit_value;
  }
  return value;
}

}  // namespace vellicor
