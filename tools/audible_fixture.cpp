/*
 * Builds the MOD in file order: title, 31 sample headers, order table, tag, one pattern, sample
 * data. Bytes wanted beyond the fixed part are shared out first, since the headers that give the
 * sample lengths precede the data. A title or size that does not fit throws before anything is
 * built.
 */
#include "tools/audible_fixture.h"

#include <algorithm>
#include <stdexcept>

#include "tools/fixture_bytes.h"

namespace vellicor::fixtures {

namespace {

constexpr std::size_t kTitleLength = 20;
constexpr int kSamples = 31;
constexpr std::uint16_t kSquareWords = 32;    // one period of 64 bytes
constexpr std::uint16_t kMostWords = 0xFFFF;  // the longest sample the format holds
constexpr std::uint16_t kMiddleC = 214;       // the period of C-3

void AppendSampleHeader(std::string& out, std::uint16_t words, bool looped) {
  out.append(22, '\0');  // name
  AppendBigEndianWord(out, words);
  AppendByte(out, 0);   // finetune
  AppendByte(out, 64);  // volume
  AppendBigEndianWord(out, 0);
  AppendBigEndianWord(out, looped ? words : 1);
}

}  // namespace

std::string AudibleModBytes(std::string_view title_field, std::size_t least_size) {
  if (title_field.size() > kTitleLength) throw std::invalid_argument("MOD title too long");
  // Header and tag, one pattern of 64 rows by 4 channels by 4 bytes, and the square wave: 2172
  // bytes.
  constexpr std::size_t kFixedPart = 1084 + 1024 + 2 * kSquareWords;
  const std::size_t filler_bytes = least_size > kFixedPart ? least_size - kFixedPart : 0;
  constexpr std::size_t kMostBytes = std::size_t{2} * kMostWords;
  const std::size_t filler_samples = (filler_bytes + kMostBytes - 1) / kMostBytes;
  if (filler_samples > kSamples - 1) throw std::invalid_argument("MOD cannot be that large");

  std::string out(title_field);
  out.resize(kTitleLength, '\0');
  AppendSampleHeader(out, kSquareWords, true);
  std::size_t left = filler_bytes;
  for (int sample = 1; sample < kSamples; ++sample) {
    // Lengths count words, so an odd remainder rounds up: 3 bytes left give 2 words, matched by
    // the padding byte added at the end.
    const auto words =
        static_cast<std::uint16_t>(std::min<std::size_t>((left + 1) / 2, kMostWords));
    AppendSampleHeader(out, words, false);
    // The min keeps the unsigned remainder from wrapping below zero after that rounding.
    left -= std::min<std::size_t>(left, 2 * std::size_t{words});
  }
  AppendByte(out, 1);    // orders
  AppendByte(out, 127);  // restart
  out.append(128, '\0');
  out += "M.K.";
  // Row 0, channel 0: sample 1 at middle C; every other cell is empty.
  AppendByte(out, static_cast<std::uint8_t>(kMiddleC >> 8));
  AppendByte(out, static_cast<std::uint8_t>(kMiddleC & 0xFF));
  AppendByte(out, 0x10);
  AppendByte(out, 0);
  out.append(1024 - 4, '\0');
  // Samples are signed bytes: half a period at +96, half at -96.
  for (int at = 0; at < 2 * kSquareWords; ++at) out.push_back(at < kSquareWords ? '\x60' : '\xA0');
  out.append(filler_bytes + filler_bytes % 2, '\0');
  return out;
}

}  // namespace vellicor::fixtures
