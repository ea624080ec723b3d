#include "rename/titles/title_text.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <cerrno>
#include <optional>
#include <set>
#include <string>

#include "rename/base/utf8.h"

namespace vellicor {
namespace {

// The system's own conversion of one byte to UTF-8, or nullopt when it refuses
// the byte as not part of the character set.
std::optional<std::string> SystemConversion(const char* charset, char byte) {
  const iconv_t converter = ::iconv_open("UTF-8", charset);
  if (converter == reinterpret_cast<iconv_t>(-1)) {
    ADD_FAILURE() << "the system cannot convert from " << charset;
    return std::nullopt;
  }
  char in[] = {byte};
  char out[8] = {};
  char* in_at = in;
  char* out_at = out;
  std::size_t in_left = sizeof in;
  std::size_t out_left = sizeof out;
  const std::size_t converted = ::iconv(converter, &in_at, &in_left, &out_at, &out_left);
  const int error = errno;
  ::iconv_close(converter);
  if (converted == static_cast<std::size_t>(-1)) {
    EXPECT_EQ(error, EILSEQ) << charset << " byte " << static_cast<int>(byte & 0xFF);
    return std::nullopt;
  }
  return std::string(out, out_at);
}

struct CharsetCase {
  TitleCharset charset;
  const char* system_name;
  std::set<int> unassigned;  // the bytes the system refuses
};

TEST(TitleTextTest, EveryByteFrom0x80ReadsAsTheSystemsConverterReadsIt) {
  const CharsetCase cases[] = {
      {TitleCharset::kCodePage437, "CP437", {}},
      {TitleCharset::kWindows1252, "WINDOWS-1252", {0x81, 0x8D, 0x8F, 0x90, 0x9D}},
  };
  for (const CharsetCase& c : cases) {
    std::set<int> refused;
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
      SCOPED_TRACE(::testing::Message() << c.system_name << " byte " << byte);
      const std::string ours = TitleAsUtf8(std::string(1, static_cast<char>(byte)), c.charset);
      const std::optional<std::string> system =
          SystemConversion(c.system_name, static_cast<char>(byte));
      if (system) {
        EXPECT_EQ(ours, *system);
        continue;
      }
      // Unassigned: the code point of the same value, as Windows converts it.
      refused.insert(byte);
      std::string same_value;
      AppendUtf8(same_value, static_cast<char32_t>(byte));
      EXPECT_EQ(ours, same_value);
    }
    EXPECT_EQ(refused, c.unassigned) << c.system_name;
  }
}

TEST(TitleTextTest, BytesBelow0x80StayAsTheyAreControlBytesAmongThem) {
  std::string all;
  for (int byte = 0; byte < 0x80; ++byte) all += static_cast<char>(byte);
  EXPECT_EQ(TitleAsUtf8(all, TitleCharset::kCodePage437), all);
  EXPECT_EQ(TitleAsUtf8(all, TitleCharset::kWindows1252), all);
  EXPECT_EQ(TitleAsUtf8(all, TitleCharset::kAmiga), all);
}

// As module players show MOD titles: Latin-1, with the soft hyphen as a dash,
// and no characters from 0x80 to 0x9F.
TEST(TitleTextTest, AmigaSetIsLatin1WithADashAndNothingBelow0xA0) {
  for (int byte = 0x80; byte <= 0xFF; ++byte) {
    const char32_t expected = byte < 0xA0    ? U'\uFFFD'
                              : byte == 0xAD ? U'\u2013'
                                             : static_cast<char32_t>(byte);
    std::string utf8;
    AppendUtf8(utf8, expected);
    EXPECT_EQ(TitleAsUtf8(std::string(1, static_cast<char>(byte)), TitleCharset::kAmiga), utf8)
        << "byte " << byte;
  }
}

}  // namespace
}  // namespace vellicor
