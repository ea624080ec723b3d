#include "tools/format_fixtures.h"

#include <algorithm>
#include <stdexcept>

#include "tools/fixture_bytes.h"
#include "tools/module_fixture.h"

namespace vellicor::fixtures {

namespace {

// The field padded with zero bytes to its length, or std::invalid_argument.
std::string Field(std::string_view bytes, std::size_t length, const char* what) {
  if (bytes.size() > length) {
    throw std::invalid_argument(std::string(what) + " longer than " + std::to_string(length) +
                                " bytes");
  }
  std::string field(bytes);
  field.resize(length, '\0');
  return field;
}

constexpr std::uint8_t kEndOfText = 0x1A;

}  // namespace

std::string XmBytes(std::string_view title_field, std::string_view tracker_name) {
  constexpr std::uint32_t kHeaderSize = 276;  // from its own field on, the order table included
  std::string out = "Extended Module: ";
  out += Field(title_field, kXmTitleLength, "XM title");
  AppendByte(out, kEndOfText);
  out += Field(tracker_name, kXmTrackerLength, "XM tracker name");
  AppendWord(out, 0x0104);  // format version
  const std::size_t header_start = out.size();
  AppendLong(out, kHeaderSize);
  AppendWord(out, 1);                            // orders
  AppendWord(out, 0);                            // restart position
  AppendWord(out, 4);                            // channels
  AppendWord(out, 1);                            // patterns
  AppendWord(out, 0);                            // instruments
  AppendWord(out, 1);                            // flags: linear slides
  AppendWord(out, 6);                            // speed
  AppendWord(out, 125);                          // tempo
  out.resize(header_start + kHeaderSize, '\0');  // the order table: pattern 0
  AppendLong(out, 9);                            // pattern header size
  AppendByte(out, 0);                            // packing
  AppendWord(out, 64);                           // rows
  AppendWord(out, 0);                            // packed data: none, so every row is empty
  return out;
}

std::string S3mBytes(std::string_view title_field, std::uint16_t created_with) {
  constexpr std::size_t kChannelSettings = 32;
  constexpr std::size_t kPatternAt = 0x70;  // paragraph-aligned, after the two orders
  std::string out = Field(title_field, kS3mTitleLength, "S3M title");
  AppendByte(out, kEndOfText);
  AppendByte(out, 16);  // type: module
  AppendWord(out, 0);
  AppendWord(out, 2);             // orders
  AppendWord(out, 0);             // instruments
  AppendWord(out, 1);             // patterns
  AppendWord(out, 0);             // flags
  AppendWord(out, created_with);  // the tracker that saved it
  AppendWord(out, 2);             // samples unsigned
  out += "SCRM";
  AppendByte(out, 64);    // global volume
  AppendByte(out, 6);     // speed
  AppendByte(out, 125);   // tempo
  AppendByte(out, 0xB0);  // master volume, stereo
  AppendByte(out, 16);    // ultra click removal
  AppendByte(out, 0);     // no panning table
  out.append(8, '\0');    // reserved
  AppendWord(out, 0);     // no special data
  for (std::size_t channel = 0; channel < kChannelSettings; ++channel) {
    AppendByte(out, channel < 8 ? static_cast<std::uint8_t>(channel < 4 ? channel : channel + 4)
                                : 255);  // four left, four right, the rest unused
  }
  AppendByte(out, 0);    // order: pattern 0
  AppendByte(out, 255);  // order: end of song
  AppendWord(out, static_cast<std::uint16_t>(kPatternAt / 16));
  out.resize(kPatternAt, '\0');
  AppendWord(out, 2 + 64);  // packed pattern length, itself included
  out.append(64, '\0');     // 64 rows that end at once
  return out;
}

std::string ModBytes(std::string_view title_field, std::string_view tag) {
  constexpr int kSamples = 31;
  constexpr std::size_t kPatternBytes = std::size_t{64} * 4 * 4;  // rows, channels, bytes per note
  std::string out = Field(title_field, kModTitleLength, "MOD title");
  for (int sample = 0; sample < kSamples; ++sample) {
    out.append(22, '\0');         // name
    AppendBigEndianWord(out, 0);  // length in words
    AppendByte(out, 0);           // finetune
    AppendByte(out, 0);           // volume
    AppendBigEndianWord(out, 0);  // loop start
    AppendBigEndianWord(out, 1);  // loop length: no loop
  }
  AppendByte(out, 1);     // orders
  AppendByte(out, 127);   // restart byte, as ProTracker writes it
  out.append(128, '\0');  // the order table: pattern 0
  out += Field(tag, kModTagLength, "MOD tag");
  out.append(kPatternBytes, '\0');
  return out;
}

std::string MptmBytes(std::string_view title_field, std::uint32_t openmpt_version) {
  constexpr std::uint16_t kFormatVersion = 0x0891;
  constexpr std::uint16_t kCompatibleWith = 0x0888;
  constexpr std::size_t kLowestChunkAt =
      0x100;  // the chunk's pointer must not point into the header
  std::string out = ItHeaderBytes(title_field, {kFormatVersion, kCompatibleWith}, 1);
  const std::size_t sample_header_at = out.size() + 4;
  AppendLong(out, static_cast<std::uint32_t>(sample_header_at));
  const std::size_t sample_data_at = sample_header_at + 80;
  out += "IMPS";
  out.append(12, '\0');  // file name
  AppendByte(out, 0);
  AppendByte(out, 64);    // global volume
  AppendByte(out, 1);     // flags: a sample
  AppendByte(out, 64);    // volume
  out.append(26, '\0');   // name
  AppendByte(out, 1);     // signed samples
  AppendByte(out, 32);    // panning
  AppendLong(out, 1);     // length
  AppendLong(out, 0);     // loop start
  AppendLong(out, 0);     // loop end
  AppendLong(out, 8363);  // speed of middle C
  AppendLong(out, 0);     // sustain loop start
  AppendLong(out, 0);     // sustain loop end
  AppendLong(out, static_cast<std::uint32_t>(sample_data_at));
  AppendLong(out, 0);  // vibrato
  AppendByte(out, 0);  // the sample's one byte
  // OpenMPT's song extensions follow the sample data: here only the version
  // that saved the file, its code stored byte-reversed.
  out += "STPM";
  out += "VWSL";
  AppendWord(out, 4);
  AppendLong(out, openmpt_version);
  out.resize(std::max(out.size(), kLowestChunkAt), '\0');
  const std::size_t chunk_at = out.size();
  out += "228";
  out.append(8, '\0');
  AppendLong(out, static_cast<std::uint32_t>(chunk_at));
  return out;
}

}  // namespace vellicor::fixtures
