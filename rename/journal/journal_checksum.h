// The checksum and the spelling shared by the journal's writer and reader.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vellicor {

inline constexpr std::string_view kJournalMagic = "vellicor-journal";
// Version 2 chains the lines' checksums; version 1, as first released, checksums each line
// alone, and is still read so that the runs it recorded stay undoable.
inline constexpr std::string_view kJournalVersion = "2";
inline constexpr std::string_view kUnchainedJournalVersion = "1";
inline constexpr std::size_t kChecksumDigits = 8;

// The CRC-32 of zlib and PNG; with so_far, of the bytes that gave so_far followed by these.
std::uint32_t Crc32(std::string_view bytes, std::uint32_t so_far = 0);

// What each line's checksum starts from. Chained (version 2), a line's CRC-32 goes on from the
// checksum of the line before it, and the first line's from the journal's file name
// ("00000002.run"), so that a line is good only in its own place of its own journal: one from
// another run, from the undo of the same number or from another place is damage.
class LineChain {
 public:
  // Version 2, from the journal's first line.
  static LineChain First(std::string_view journal_name) {
    return LineChain(true, Crc32(journal_name));
  }
  // Version 2, after a line whose checksum is `checksum`.
  static LineChain After(std::uint32_t checksum) { return LineChain(true, checksum); }
  // Version 1: each line's checksum is of its own bytes alone.
  static LineChain Unchained() { return LineChain(false, 0); }

  // The checksum of the line whose fields are `content`; the chain moves past it.
  std::uint32_t Seal(std::string_view content) {
    const std::uint32_t checksum = Crc32(content, last_);
    if (chained_) last_ = checksum;
    return checksum;
  }
  bool chained() const { return chained_; }

 private:
  LineChain(bool chained, std::uint32_t last) : chained_(chained), last_(last) {}
  bool chained_;
  std::uint32_t last_;
};

}  // namespace vellicor
