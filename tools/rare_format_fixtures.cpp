#include "tools/rare_format_fixtures.h"

#include <stdexcept>

#include "tools/fixture_bytes.h"

namespace vellicor::fixtures {

namespace {

std::string Padded(std::string_view bytes, std::size_t length, char padding, const char* what) {
  if (bytes.size() > length) {
    throw std::invalid_argument(std::string(what) + " longer than " + std::to_string(length) +
                                " bytes");
  }
  std::string field(bytes);
  field.resize(length, padding);
  return field;
}

constexpr std::size_t kRows = 64;

}  // namespace

std::string MtmBytes(std::string_view title_field) {
  constexpr std::uint8_t kChannels = 4;
  std::string out = "MTM";
  AppendByte(out, 0x10);  // version 1.0
  out += Padded(title_field, kMtmTitleLength, '\0', "MTM title");
  AppendWord(out, 1);      // tracks
  AppendByte(out, 0);      // last pattern
  AppendByte(out, 0);      // last order
  AppendWord(out, 0);      // comment length
  AppendByte(out, 0);      // samples
  AppendByte(out, 0);      // attributes
  AppendByte(out, kRows);  // rows per track
  AppendByte(out, kChannels);
  for (int channel = 0; channel < 32; ++channel) AppendByte(out, channel % 2 == 0 ? 3 : 12);
  out.append(128, '\0');        // orders: pattern 0
  out.append(kRows * 3, '\0');  // track 1: empty
  for (int channel = 0; channel < 32; ++channel) AppendWord(out, channel < kChannels ? 1 : 0);
  return out;
}

std::string Composer669Bytes(std::string_view title_field) {
  std::string out = "if";
  // The song message is three lines of 36 characters; the player's title is the first.
  out += Padded(title_field, k669TitleLength, ' ', "669 title");
  out.append(2 * k669TitleLength, ' ');
  AppendByte(out, 0);  // samples
  AppendByte(out, 1);  // patterns
  AppendByte(out, 0);  // restart order
  AppendByte(out, 0);  // orders: pattern 0, then the end
  out.append(127, '\xFF');
  out.append(128, '\x04');  // tempo of each pattern
  out.append(128, '\x3F');  // break row of each pattern
  // One pattern of 64 rows of eight channels: no note, no volume, no effect.
  for (std::size_t cell = 0; cell < kRows * 8; ++cell) out.append("\xFF\x00\xFF", 3);
  return out;
}

std::string StmBytes(std::string_view title_field) {
  std::string out = Padded(title_field, kStmTitleLength, '\0', "STM title");
  out += "!Scream!";
  AppendByte(out, 0x1A);
  AppendByte(out, 2);  // type: module
  AppendByte(out, 2);  // version 2.21
  AppendByte(out, 21);
  AppendByte(out, 0x60);  // tempo
  AppendByte(out, 1);     // patterns
  AppendByte(out, 64);    // global volume
  out.append(13, '\0');
  for (int sample = 0; sample < 31; ++sample) {
    out.append(12, '\0');     // file name
    AppendByte(out, 0);       // zero
    AppendByte(out, 0);       // disk
    AppendWord(out, 0);       // paragraph
    AppendWord(out, 0);       // length
    AppendWord(out, 0);       // loop start
    AppendWord(out, 0xFFFF);  // loop end: none
    AppendByte(out, 0);       // volume
    AppendByte(out, 0);
    AppendWord(out, 8363);  // C-2 speed
    out.append(6, '\0');
  }
  AppendByte(out, 0);  // orders: pattern 0, then the end
  out.append(127, '\x63');
  // One pattern of 64 rows of four channels: no note, no instrument, no effect.
  for (std::size_t cell = 0; cell < kRows * 4; ++cell) out.append("\xFF\x01\x80\x00", 4);
  return out;
}

std::string UltBytes(std::string_view title_field) {
  constexpr std::uint8_t kChannels = 4;
  std::string out = "MAS_UTrack_V003";
  out += Padded(title_field, kUltTitleLength, '\0', "ULT title");
  AppendByte(out, 0);  // lines of song text
  AppendByte(out, 0);  // samples
  AppendByte(out, 0);  // orders: pattern 0, then the end
  out.append(255, '\xFF');
  AppendByte(out, kChannels - 1);
  AppendByte(out, 0);  // patterns - 1
  for (std::uint8_t channel = 0; channel < kChannels; ++channel)
    AppendByte(out, channel % 2 ? 12 : 3);
  // Each channel's rows of the one pattern: no note, no instrument, no effect.
  out.append(std::size_t{kChannels} * kRows * 5, '\0');
  return out;
}

}  // namespace vellicor::fixtures
