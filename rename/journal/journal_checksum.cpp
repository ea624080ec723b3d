/*
 * Computes CRC-32 from eight tables made at compile time, taking eight bytes in each step and the
 * last zero to seven singly.
 */
#include "rename/journal/journal_checksum.h"

#include <array>

namespace vellicor {

namespace {

// CRC-32 eight bytes at a time: a plan of 100,000 entries is 10 MB of text.
using CrcTables = std::array<std::array<std::uint32_t, 256>, 8>;

constexpr CrcTables MakeCrcTables() {
  CrcTables tables{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1U) != 0 ? 0xedb88320U ^ (c >> 1) : c >> 1;
    tables[0][n] = c;
  }
  // Table t holds what a byte contributes once t zero bytes have followed it, each step pushing
  // the table before it through one more zero byte. The first of eight bytes has seven after it,
  // so it is looked up in table 7.
  for (std::size_t t = 1; t < 8; ++t) {
    for (std::size_t n = 0; n < 256; ++n) {
      tables[t][n] = (tables[t - 1][n] >> 8) ^ tables[0][tables[t - 1][n] & 0xffU];
    }
  }
  return tables;
}

constexpr CrcTables kCrcTables = MakeCrcTables();

}  // namespace

std::uint32_t Crc32(std::string_view bytes, std::uint32_t so_far) {
  // Takes back the inversion that ended the earlier call, so Crc32(b, Crc32(a)) equals the CRC-32
  // of a followed by b.
  std::uint32_t crc = so_far ^ 0xffffffffU;
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  std::size_t size = bytes.size();
  for (; size >= 8; data += 8, size -= 8) {
    // Put together by shifts, the four bytes give the same number whatever the machine's byte
    // order or the data's alignment.
    const std::uint32_t low = crc ^ (std::uint32_t{data[0]} | std::uint32_t{data[1]} << 8 |
                                     std::uint32_t{data[2]} << 16 | std::uint32_t{data[3]} << 24);
    crc = kCrcTables[7][low & 0xffU] ^ kCrcTables[6][(low >> 8) & 0xffU] ^
          kCrcTables[5][(low >> 16) & 0xffU] ^ kCrcTables[4][low >> 24] ^ kCrcTables[3][data[4]] ^
          kCrcTables[2][data[5]] ^ kCrcTables[1][data[6]] ^ kCrcTables[0][data[7]];
  }
  for (; size > 0; ++data, --size) crc = kCrcTables[0][(crc ^ *data) & 0xffU] ^ (crc >> 8);
  return crc ^ 0xffffffffU;
}

}  // namespace vellicor
