// Writing a journal: each record as one line with its checksum.
#include "rename/journal/journal_format.h"

#include <algorithm>
#include <charconv>

#include "rename/base/hex_digits.h"
#include "rename/journal/journal_checksum.h"

namespace vellicor {

namespace {

// The bytes that a path field spells with a backslash.
bool Escaped(unsigned char byte) { return byte < 0x20 || byte == 0x7f || byte == '\\'; }

// As long as the finished ending, so sealing overwrites the digits in place and no line changes
// its length or position.
constexpr std::string_view kUnsealed = "\t00000000\n";

// The highest four bits come first (shifts 28 down to 0) and leading zeros stay: 0x1a becomes
// "0000001a".
void WriteChecksum(char* digits, std::uint32_t crc) {
  for (std::size_t i = 0; i < kChecksumDigits; ++i) {
    digits[i] = kLowerHexDigits[(crc >> (28 - 4 * i)) & 15U];
  }
}

// Builds one line in place: fields, then the place of the checksum of what came before.
class LineWriter {
 public:
  // The buffer may already hold earlier lines; start_ marks where this one begins, so that its
  // first field gets no tab before it.
  explicit LineWriter(std::string& out) : out_(out), start_(out.size()) {}

  LineWriter& Field(std::string_view text) {
    Separate();
    out_ += text;
    return *this;
  }
  LineWriter& Number(std::uint64_t value) { return Decimal(value); }
  LineWriter& SignedNumber(std::int64_t value) { return Decimal(value); }
  // The fraction is filled from its last digit backwards, which pads it to nine: 5 seconds and 42
  // nanoseconds give "5.000000042". Nanoseconds must lie within 0 to 999,999,999, as a tenth digit
  // would be dropped.
  LineWriter& Time(Timestamp time) {
    SignedNumber(time.seconds);
    out_ += '.';
    char digits[9];
    auto nanoseconds = static_cast<std::uint64_t>(time.nanoseconds);
    for (int i = 8; i >= 0; --i, nanoseconds /= 10) {
      digits[i] = static_cast<char>('0' + nanoseconds % 10);
    }
    out_.append(digits, sizeof digits);
    return *this;
  }
  // Alternates between a run of plain bytes and one escaped byte, returning when a run reaches the
  // end. For "a", tab, "b" it appends "a", then a backslash and "t", then "b". With an empty path
  // it appends just the separator.
  LineWriter& Path(std::string_view path) {
    Separate();
    for (;;) {
      // Most paths need no escape at all: their bytes go in whole runs.
      std::size_t plain = 0;
      while (plain < path.size() && !Escaped(static_cast<unsigned char>(path[plain]))) ++plain;
      out_.append(path.data(), plain);
      if (plain == path.size()) return *this;
      const char c = path[plain];
      path.remove_prefix(plain + 1);
      // Unsigned, so that the shift below gives a digit index from 0 to 15; the byte 0x7f is
      // spelled with the digits 7 and f.
      const auto byte = static_cast<unsigned char>(c);
      switch (c) {
        case '\\': out_ += "\\\\"; break;
        case '\t': out_ += "\\t"; break;
        case '\n': out_ += "\\n"; break;
        case '\r': out_ += "\\r"; break;
        default:
          out_ += "\\x";
          out_ += kLowerHexDigits[byte >> 4];
          out_ += kLowerHexDigits[byte & 15U];
      }
    }
  }
  // The checksum's place, filled in when the line is sealed.
  void End() { out_ += kUnsealed; }

 private:
  template <typename Integer>
  LineWriter& Decimal(Integer value) {
    Separate();
    // Enough for any 64-bit value: at most 20 characters, a minus sign included, so to_chars
    // cannot run out of room.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out_.append(digits, end);
    return *this;
  }

  void Separate() {
    if (out_.size() > start_) out_ += '\t';
  }
  std::string& out_;
  std::size_t start_;
};

}  // namespace

void AppendRunHeader(std::string& out, Timestamp started, std::string_view version) {
  LineWriter(out).Field(kJournalMagic).Field(version).Field("run").Time(started).End();
}

void AppendUndoHeader(std::string& out, Timestamp started, std::string_view run_name,
                      std::string_view version) {
  LineWriter(out)
      .Field(kJournalMagic)
      .Field(version)
      .Field("undo")
      .Time(started)
      .Path(run_name)
      .End();
}

// The content's checksum gets a line of its own, after the entry and any birth time or generation,
// tied to the entry by the same index.
void AppendEntry(std::string& out, std::size_t index, const JournalEntry& entry) {
  AppendEntry(out, index, entry.identity, entry.from, entry.to);
  if (entry.checksum) AppendChecksum(out, index, *entry.checksum);
}

void AppendEntry(std::string& out, std::size_t index, const std::optional<FileIdentity>& identity,
                 std::string_view from, std::string_view to) {
  LineWriter line(out);
  line.Field("entry").Number(index);
  if (identity) {
    line.Number(identity->device)
        .Number(identity->inode)
        .SignedNumber(identity->size)
        .Time(identity->modified);
  } else {
    // Four dashes stand for device, inode, size and time, so the two paths keep their field
    // positions whether or not the identity is known.
    line.Field("-").Field("-").Field("-").Field("-");
  }
  line.Path(from).Path(to).End();
  if (identity && identity->born)
    LineWriter(out).Field("born").Number(index).Time(*identity->born).End();
  if (identity && identity->generation)
    LineWriter(out).Field("generation").Number(index).Number(*identity->generation).End();
}

// This checksum is an ordinary field, the CRC-32 of a file's content; End then adds the place for
// the line's own checksum after it.
void AppendChecksum(std::string& out, std::size_t index, std::uint32_t checksum) {
  char digits[kChecksumDigits];
  WriteChecksum(digits, checksum);
  LineWriter(out).Field("checksum").Number(index).Field({digits, kChecksumDigits}).End();
}

void AppendPlanned(std::string& out, std::size_t count) {
  LineWriter(out).Field("planned").Number(count).End();
}

void AppendMoved(std::string& out, std::size_t index) {
  LineWriter(out).Field("moved").Number(index).End();
}

void AppendRestored(std::string& out, std::size_t index) {
  LineWriter(out).Field("restored").Number(index).End();
}

void AppendDone(std::string& out, std::size_t count) {
  LineWriter(out).Field("done").Number(count).End();
}

void AppendLeft(std::string& out, std::size_t count) {
  LineWriter(out).Field("left").Number(count).End();
}

// Works in place and leaves chain ready for the lines that follow, so a journal may be sealed in
// several pieces. On a chained journal each line must pass through once and in file order, since
// sealing one again would move the chain on and change every later checksum.
void SealLines(std::span<char> lines, LineChain& chain) {
  constexpr std::size_t kTail = kChecksumDigits + 2;  // the tab, the digits, the line feed
  for (char* start = lines.data(); start < lines.data() + lines.size();) {
    char* const end = std::find(start, lines.data() + lines.size(), '\n');
    if (end == lines.data() + lines.size()) return;  // no whole line: nothing to seal
    // Counts the line feed. For an unsealed "moved", tab, "3" the length is 17; less the tail of
    // 10, the 7 bytes of the two fields are what is checksummed.
    const auto length = static_cast<std::size_t>(end - start) + 1;
    // Only a line with the place of a checksum; another is left as it is, to be found wrong.
    if (length >= kTail && end[-static_cast<std::ptrdiff_t>(kChecksumDigits) - 1] == '\t') {
      const std::string_view content(start, length - kTail);
      WriteChecksum(end - kChecksumDigits, chain.Seal(content));
    }
    start = end + 1;
  }
}

std::string SealedJournal(std::string lines, std::string_view journal_name) {
  // The tab at the end makes the version field match as a whole, so that a version "20" would not
  // pass for "2". Lines with any other beginning are sealed unchained.
  const std::string chained_header =
      std::string(kJournalMagic) + '\t' + std::string(kJournalVersion) + '\t';
  LineChain chain =
      lines.starts_with(chained_header) ? LineChain::First(journal_name) : LineChain::Unchained();
  SealLines(lines, chain);
  return lines;
}

std::string ChecksummedLine(std::string_view fields) {
  LineChain unchained = LineChain::Unchained();
  return ChecksummedLine(fields, unchained);
}

// The fields go in as a single field, so tabs within them separate fields and nothing is escaped:
// paths must already be in their escaped spelling. A line feed among them would split the text
// into two lines.
std::string ChecksummedLine(std::string_view fields, LineChain& chain) {
  std::string line;
  LineWriter(line).Field(fields).End();
  SealLines(line, chain);
  return line;
}

// Entries are numbered by their place in the vector, and the marks refer to those numbers, so the
// order of entries must be kept. A journal without a header gives an empty text.
std::string WriteJournal(const Journal& journal, std::string_view journal_name) {
  std::string out;
  if (!journal.has_header) return out;
  const std::string_view version = journal.chained ? kJournalVersion : kUnchainedJournalVersion;
  if (journal.kind == JournalKind::kRun) {
    AppendRunHeader(out, journal.started, version);
    for (std::size_t i = 0; i < journal.entries.size(); ++i)
      AppendEntry(out, i, journal.entries[i]);
    // The count comes from the entries, not from a stored number, so it agrees with the lines just
    // written.
    if (journal.planned) AppendPlanned(out, journal.entries.size());
    for (const auto index : journal.marks) AppendMoved(out, index);
  } else {
    AppendUndoHeader(out, journal.started, journal.undoes, version);
    for (const auto index : journal.marks) AppendRestored(out, index);
  }
  if (journal.done) AppendDone(out, *journal.done);
  if (journal.left) AppendLeft(out, *journal.left);
  // Sealing waits until all lines stand in their final order, because in a chained journal each
  // checksum depends on every line before it.
  LineChain chain = journal.chained ? LineChain::First(journal_name) : LineChain::Unchained();
  SealLines(out, chain);
  return out;
}

}  // namespace vellicor
