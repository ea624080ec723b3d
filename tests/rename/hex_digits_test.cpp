/*
 * Checks two readings of hexadecimal: a whole string into a 32-bit number, and one character into
 * a value from 0 to 15. Both tests walk a table in which nullopt means the input is refused.
 */
#include "rename/base/hex_digits.h"

#include <gtest/gtest.h>

namespace vellicor {
namespace {

// The journal's checksums and escaped bytes are lowercase only: anything else is damage.
TEST(HexDigitsTest, OnlyOneToEightLowercaseDigitsSpellANumber) {
  const struct {
    const char* digits;
    std::optional<std::uint32_t> value;
  } cases[] = {
      {"0", 0},
      {"7f", 0x7f},
      {"deadbeef", 0xdeadbeef},
      {"ffffffff", 0xffffffff},
      {"", std::nullopt},
      {"DEADBEEF", std::nullopt},
      {"0x1f", std::nullopt},
      {"12 4", std::nullopt},
      {"g0", std::nullopt},
      {"100000000", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.digits);
    EXPECT_EQ(ParseLowerHex32(c.digits), c.value);
  }
  // The table's C strings end at their first zero byte, so an explicit length of 2 is needed to
  // pass one after a good digit.
  EXPECT_EQ(ParseLowerHex32(std::string_view("a\0", 2)), std::nullopt);
}

TEST(HexDigitsTest, OneDigitIsLowercaseForTheJournalAndOfEitherCaseForOthers) {
  // '/', ':', '@', '`', 'g' and 'G' border the accepted ranges in ASCII, so a bound off by one
  // shows here.
  const struct {
    char digit;
    std::optional<unsigned> lower;
    std::optional<unsigned> either_case;
  } cases[] = {
      {'0', 0, 0},
      {'9', 9, 9},
      {'a', 10, 10},
      {'f', 15, 15},
      {'A', std::nullopt, 10},
      {'F', std::nullopt, 15},
      {'g', std::nullopt, std::nullopt},
      {'G', std::nullopt, std::nullopt},
      {'@', std::nullopt, std::nullopt},
      {'`', std::nullopt, std::nullopt},
      {'/', std::nullopt, std::nullopt},
      {':', std::nullopt, std::nullopt},
      {'\0', std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    // Traced as a number, since '\0' has no visible form.
    SCOPED_TRACE(static_cast<int>(c.digit));
    EXPECT_EQ(LowerHexValue(c.digit), c.lower);
    EXPECT_EQ(HexValue(c.digit), c.either_case);
  }
}

}  // namespace
}  // namespace vellicor
