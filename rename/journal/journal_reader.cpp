// Reading a journal: every line checked, in the order the writer writes them.
#include <charconv>
#include <limits>
#include <set>

#include "rename/base/hex_digits.h"
#include "rename/journal/journal_checksum.h"
#include "rename/journal/journal_format.h"

namespace vellicor {

namespace {

// A problem that does not yet know its line; ReadJournal adds the line number when it turns this
// into a JournalDefect.
struct Defect {
  UserText problem;
};

// Takes a single spelling for each number: "0" and "70" pass, "", "07", "+7" and "7 " do not. A
// value beyond 64 bits is refused by from_chars, not wrapped.
std::optional<std::uint64_t> ParseNumber(std::string_view text) {
  if (text.empty() || (text.size() > 1 && text[0] == '0')) return std::nullopt;
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<std::int64_t> ParseSignedNumber(std::string_view text) {
  const bool negative = !text.empty() && text[0] == '-';
  const auto magnitude = ParseNumber(negative ? text.substr(1) : text);
  if (!magnitude) return std::nullopt;
  constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  // The negative side reaches one further than the positive, hence kMax + 1. "-0" is refused so
  // that zero keeps one spelling.
  if (negative) {
    if (*magnitude == 0 || *magnitude > kMax + 1) return std::nullopt;
    // Negates without overflow: for a magnitude of 5, ~4 is -5, and for kMax + 1 it gives the
    // smallest 64-bit value, whose magnitude has no positive counterpart to negate.
    return static_cast<std::int64_t>(~(*magnitude - 1));
  }
  if (*magnitude > kMax) return std::nullopt;
  return static_cast<std::int64_t>(*magnitude);
}

// Exactly nine digits must follow the dot, so the fraction counts nanoseconds directly and stays
// below a thousand million: "12.000000005" is 12 seconds and 5 nanoseconds. The sign belongs to
// the seconds alone: "-1.500000000" gives -1 and 500000000.
std::optional<Timestamp> ParseTime(std::string_view text) {
  const auto dot = text.find('.');
  if (dot == std::string_view::npos || text.size() - dot - 1 != 9) return std::nullopt;
  const auto seconds = ParseSignedNumber(text.substr(0, dot));
  if (!seconds) return std::nullopt;
  std::int64_t nanoseconds = 0;
  for (const char c : text.substr(dot + 1)) {
    if (c < '0' || c > '9') return std::nullopt;
    nanoseconds = nanoseconds * 10 + (c - '0');
  }
  return Timestamp{*seconds, nanoseconds};
}

// The bytes of a path field, or nothing when it is not as the writer spells paths.
std::optional<std::string> ParsePath(std::string_view text) {
  std::string path;
  path.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    // Control bytes have to come escaped, so a raw one makes the field malformed. Bytes from 0x80
    // up pass unchanged, as a path need not be valid UTF-8.
    if (byte < 0x20 || byte == 0x7f) return std::nullopt;
    if (text[i] != '\\') {
      path += text[i];
      continue;
    }
    if (++i == text.size()) return std::nullopt;
    switch (text[i]) {
      case '\\': path += '\\'; break;
      case 't': path += '\t'; break;
      case 'n': path += '\n'; break;
      case 'r': path += '\r'; break;
      case 'x': {
        // Here i stands on the 'x', so three bytes must remain, itself and two digits: a field of
        // "\x1b" has 4 - 1 = 3 and passes, "\x1" has 2 and fails.
        if (text.size() - i < 3) return std::nullopt;
        const auto byte_value = ParseLowerHex32(text.substr(i + 1, 2));
        if (!byte_value) return std::nullopt;
        const auto value = static_cast<unsigned char>(*byte_value);
        // Only the bytes that have no shorter spelling are written this way.
        if (value == 0 || (value >= 0x20 && value != 0x7f) || value == '\t' || value == '\n' ||
            value == '\r') {
          return std::nullopt;
        }
        path += static_cast<char>(value);
        // Moves to the second digit; the loop's own step then goes past it.
        i += 2;
        break;
      }
      default: return std::nullopt;
    }
  }
  return path;
}

// The result holds at least one field, even for an empty line, which is why the callers may read
// fields[0] unasked. Empty fields are kept, so a doubled tab changes the count. The views point
// into the journal's bytes and must not outlive them.
std::vector<std::string_view> SplitFields(std::string_view content) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  for (;;) {
    const auto tab = content.find('\t', start);
    if (tab == std::string_view::npos) {
      fields.push_back(content.substr(start));
      return fields;
    }
    fields.push_back(content.substr(start, tab - start));
    start = tab + 1;
  }
}

// The line without its checksum, once the checksum is found to match where the chain stands.
Result<std::string_view, Defect> CheckedContent(std::string_view line, LineChain& chain) {
  // The checksum is the last field, so the search runs from the end; the tabs before it belong to
  // the content.
  const auto tab = line.rfind('\t');
  if (tab == std::string_view::npos || line.size() - tab - 1 != kChecksumDigits) {
    return Defect{UserText("Journal", "the line has no checksum")};
  }
  // The digits are read before the chain is used, so a line without a readable checksum is told
  // apart from one whose checksum is wrong.
  const auto written = ParseLowerHex32(line.substr(tab + 1));
  if (!written) return Defect{UserText("Journal", "the line has no checksum")};
  const std::string_view content = line.substr(0, tab);
  if (chain.Seal(content) != *written)
    return Defect{UserText("Journal", "the checksum does not match")};
  return content;
}

// How the first line's checksum is made: as its version, which it tells before it, says.
LineChain ChainOf(std::string_view first_line, std::string_view journal_name) {
  // The tab after the version is part of the comparison, so a longer version that merely begins
  // alike does not match. This only picks how to verify; TakeHeader judges the version itself once
  // the checksum has matched.
  const std::string chained_header =
      std::string(kJournalMagic) + '\t' + std::string(kJournalVersion) + '\t';
  return first_line.starts_with(chained_header) ? LineChain::First(journal_name)
                                                : LineChain::Unchained();
}

// Takes a journal apart line by line, in the order the writer writes it.
class Reader {
 public:
  // Works as a state machine over journal_: the header must come first, a "done" or "left" line
  // closes the journal, and in between the kind from the header decides which records are allowed.
  // A returned defect ends the reading, so no method has to undo what it had stored.
  std::optional<Defect> Take(const std::vector<std::string_view>& fields) {
    if (!journal_.has_header) return TakeHeader(fields);
    if (journal_.done || journal_.left)
      return Defect{UserText("Journal", "a line follows the closing line")};
    const std::string_view record = fields[0];
    if (record == "done") return TakeDone(fields);
    if (journal_.kind == JournalKind::kRun) {
      if (record == "entry") return TakeEntry(fields);
      if (record == "checksum") return TakeChecksum(fields);
      if (record == "born") return TakeBorn(fields);
      if (record == "generation") return TakeGeneration(fields);
      if (record == "planned") return TakePlanned(fields);
      if (record == "moved") return TakeMark(fields);
    } else if (record == "restored") {
      return TakeMark(fields);
    } else if (record == "left") {
      return TakeLeft(fields);
    }
    return Defect{UserText("Journal", "this kind of line has no place here")};
  }

  // To be called before Take, since a mark stores this number as its place in the file.
  void NextLine(int line) { line_ = line; }
  Journal& Read() { return journal_; }

 private:
  static std::optional<Defect> Count(const std::vector<std::string_view>& fields,
                                     std::size_t wanted) {
    // The wanted count includes the record's name, the message leaves it out: an entry is checked
    // against 8 fields and reported as taking 7.
    if (fields.size() == wanted) return std::nullopt;
    return Defect{UserText("Journal", "%1 takes %2 fields")
                      .With(std::string(fields[0]))
                      .With(std::to_string(wanted - 1))};
  }

  std::optional<Defect> TakeHeader(const std::vector<std::string_view>& fields) {
    // The fields are judged from left to right, before they are counted, so a foreign file or an
    // unknown version is named as such and not as a wrong number of fields.
    if (fields[0] != kJournalMagic)
      return Defect{UserText("Journal", "this is not a journal of Vellicor")};
    if (fields.size() < 2 ||
        (fields[1] != kJournalVersion && fields[1] != kUnchainedJournalVersion))
      return Defect{UserText("Journal", "this version of the journal is unknown")};
    journal_.chained = fields[1] == kJournalVersion;
    if (fields.size() < 3 || (fields[2] != "run" && fields[2] != "undo")) {
      return Defect{UserText("Journal", "the kind of journal is unknown")};
    }
    journal_.kind = fields[2] == "run" ? JournalKind::kRun : JournalKind::kUndo;
    // An undo has one field more than a run, the file name of the run's journal it takes back.
    if (auto defect = Count(fields, journal_.kind == JournalKind::kRun ? 4 : 5)) return defect;
    const auto started = ParseTime(fields[3]);
    if (!started) return Defect{UserText("Journal", "the starting time is malformed")};
    journal_.started = *started;
    if (journal_.kind == JournalKind::kUndo) {
      const auto run = ParsePath(fields[4]);
      if (!run || run->empty())
        return Defect{UserText("Journal", "the name of the run's journal is malformed")};
      journal_.undoes = *run;
    }
    journal_.has_header = true;
    return std::nullopt;
  }

  std::optional<Defect> TakeEntry(const std::vector<std::string_view>& fields) {
    if (journal_.planned)
      return Defect{UserText("Journal", "an entry follows the end of the plan")};
    if (auto defect = Count(fields, 8)) return defect;
    const auto index = ParseNumber(fields[1]);
    // Each entry's number must equal the count of entries before it, so numbers run from 0 without
    // gaps and serve as positions in journal_.entries.
    if (!index || *index != journal_.entries.size()) {
      return Defect{UserText("Journal", "entry %1 was expected")
                        .With(std::to_string(journal_.entries.size()))};
    }
    JournalEntry entry;
    // Four dashes together stand for a file without a recorded identity. A mixture falls through
    // to the parsers, which refuse a lone dash.
    if (fields[2] == "-" && fields[3] == "-" && fields[4] == "-" && fields[5] == "-") {
      entry.identity.reset();
    } else {
      const auto device = ParseNumber(fields[2]);
      const auto inode = ParseNumber(fields[3]);
      const auto size = ParseSignedNumber(fields[4]);
      const auto modified = ParseTime(fields[5]);
      if (!device || !inode || !size || *size < 0 || !modified) {
        return Defect{UserText("Journal", "the file's identity is malformed")};
      }
      entry.identity = FileIdentity{*device, *inode, *size, *modified};
    }
    auto from = ParsePath(fields[6]);
    auto to = ParsePath(fields[7]);
    if (!from || !to) return Defect{UserText("Journal", "a path is malformed")};
    entry.from = std::move(*from);
    entry.to = std::move(*to);
    journal_.entries.push_back(std::move(entry));
    return std::nullopt;
  }

  std::optional<Defect> TakeBorn(const std::vector<std::string_view>& fields) {
    if (auto defect = Count(fields, 3)) return defect;
    const auto index = ParseNumber(fields[1]);
    // Holds only for the newest entry, before the plan ends, and only if it has an identity with
    // neither birth time nor generation yet. The checksum must not have been read either, so the
    // order is entry, then birth time, then checksum.
    if (journal_.planned || journal_.entries.empty() || !index ||
        *index != journal_.entries.size() - 1 || !journal_.entries.back().identity ||
        journal_.entries.back().identity->born || journal_.entries.back().identity->generation ||
        journal_.entries.back().checksum) {
      return Defect{UserText("Journal", "a birth time belongs right after its entry")};
    }
    const auto born = ParseTime(fields[2]);
    if (!born) return Defect{UserText("Journal", "the file's identity is malformed")};
    journal_.entries.back().identity->born = *born;
    return std::nullopt;
  }

  std::optional<Defect> TakeGeneration(const std::vector<std::string_view>& fields) {
    if (auto defect = Count(fields, 3)) return defect;
    const auto index = ParseNumber(fields[1]);
    // The same conditions as for a birth time, so an entry carries one of the two at most: a
    // "generation" line after a "born" line is refused, and the other way round.
    if (journal_.planned || journal_.entries.empty() || !index ||
        *index != journal_.entries.size() - 1 || !journal_.entries.back().identity ||
        journal_.entries.back().identity->born || journal_.entries.back().identity->generation ||
        journal_.entries.back().checksum) {
      return Defect{UserText("Journal", "an inode generation belongs right after its entry")};
    }
    const auto generation = ParseNumber(fields[2]);
    if (!generation || *generation > std::numeric_limits<std::uint32_t>::max())
      return Defect{UserText("Journal", "the file's identity is malformed")};
    journal_.entries.back().identity->generation = static_cast<std::uint32_t>(*generation);
    return std::nullopt;
  }

  std::optional<Defect> TakeChecksum(const std::vector<std::string_view>& fields) {
    if (journal_.planned)
      return Defect{UserText("Journal", "a checksum follows the end of the plan")};
    if (auto defect = Count(fields, 3)) return defect;
    const auto index = ParseNumber(fields[1]);
    // May follow the entry directly or its "born" or "generation" line, and needs no identity; a
    // second one for the same entry is refused.
    if (journal_.entries.empty() || !index || *index != journal_.entries.size() - 1 ||
        journal_.entries.back().checksum) {
      return Defect{UserText("Journal", "a checksum belongs right after its entry")};
    }
    // The length is checked apart because ParseLowerHex32 also takes shorter text, as ParsePath
    // relies on for its two digits.
    if (fields[2].size() != kChecksumDigits)
      return Defect{UserText("Journal", "the content's checksum is malformed")};
    const auto checksum = ParseLowerHex32(fields[2]);
    if (!checksum) return Defect{UserText("Journal", "the content's checksum is malformed")};
    journal_.entries.back().checksum = *checksum;
    return std::nullopt;
  }

  std::optional<Defect> TakePlanned(const std::vector<std::string_view>& fields) {
    if (journal_.planned) return Defect{UserText("Journal", "the plan ends twice")};
    if (auto defect = Count(fields, 2)) return defect;
    const auto count = ParseNumber(fields[1]);
    // The count guards against lost entries: after entries 0, 1 and 2 only "planned" with 3 is
    // accepted. From then on no entry or detail of one can be added, and marks are allowed.
    if (!count || *count != journal_.entries.size()) {
      return Defect{UserText("Journal", "the plan holds %1 entries")
                        .With(std::to_string(journal_.entries.size()))};
    }
    journal_.planned = true;
    return std::nullopt;
  }

  std::optional<Defect> TakeMark(const std::vector<std::string_view>& fields) {
    if (journal_.kind == JournalKind::kRun && !journal_.planned) {
      return Defect{UserText("Journal", "a move is marked before the plan is whole")};
    }
    if (auto defect = Count(fields, 2)) return defect;
    const auto index = ParseNumber(fields[1]);
    if (!index) return Defect{UserText("Journal", "the entry number is malformed")};
    // Only a run can be checked here, because an undo's entries stand in the run's journal.
    // LoadRun, which has both, compares the undo's marks with the run's entries.
    if (journal_.kind == JournalKind::kRun && *index >= journal_.entries.size()) {
      return Defect{UserText("Journal", "the plan has no entry %1").With(std::to_string(*index))};
    }
    if (*index >= std::numeric_limits<std::size_t>::max() || !marked_.insert(*index)) {
      return Defect{UserText("Journal", "entry %1 is marked twice").With(std::to_string(*index))};
    }
    // The two lists grow together, so mark_lines[i] is the line of marks[i]; LoadRun needs that to
    // name the place of a mark without an entry. Marks stay in the order of the file, which need
    // not be that of the entries.
    journal_.marks.push_back(static_cast<std::size_t>(*index));
    journal_.mark_lines.push_back(line_);
    return std::nullopt;
  }

  std::optional<Defect> TakeDone(const std::vector<std::string_view>& fields) {
    if (journal_.kind == JournalKind::kRun && !journal_.planned) {
      return Defect{UserText("Journal", "the run ends before the plan is whole")};
    }
    if (auto defect = Count(fields, 2)) return defect;
    const auto count = ParseNumber(fields[1]);
    // Counts marks, not entries: a run of 5 entries with 3 "moved" lines closes with 3.
    if (!count || *count != journal_.marks.size()) {
      return Defect{UserText("Journal", "the closing count is not the %1 marks above it")
                        .With(std::to_string(journal_.marks.size()))};
    }
    journal_.done = static_cast<std::size_t>(*count);
    return std::nullopt;
  }

  std::optional<Defect> TakeLeft(const std::vector<std::string_view>& fields) {
    if (auto defect = Count(fields, 2)) return defect;
    const auto count = ParseNumber(fields[1]);
    // Zero is refused: an undo that left nothing behind has no use for this line.
    if (!count || *count == 0)
      return Defect{UserText("Journal", "the count of files left behind is malformed")};
    journal_.left = static_cast<std::size_t>(*count);
    return std::nullopt;
  }

  // Marks seen, as a bit per entry: entry numbers are dense.
  class MarkSet {
   public:
    bool insert(std::uint64_t index) {
      // An undo's numbers are not bounded by a plan here, so a single huge one would make the bit
      // vector grow to match. Numbers from kMaxDense up go to the set instead, which pays only for
      // those present and keeps the bits to 2 MiB.
      if (index >= kMaxDense) return sparse_.insert(index).second;
      const auto at = static_cast<std::size_t>(index);
      if (at >= seen_.size()) seen_.resize(at + 1, false);
      if (seen_[at]) return false;
      seen_[at] = true;
      return true;
    }

   private:
    static constexpr std::uint64_t kMaxDense = 1U << 24;
    std::vector<bool> seen_;
    std::set<std::uint64_t> sparse_;
  };

  Journal journal_;
  MarkSet marked_;
  int line_ = 0;
};

}  // namespace

// Goes line by line: the checksum first, then the fields, then the reader's state, stopping at the
// first defect with its line, counted from 1. Empty input, or a first line cut short, is no defect
// but gives a journal without a header, so callers have to look at has_header.
Result<Journal, JournalDefect> ReadJournal(std::string_view bytes, std::string_view journal_name) {
  Reader reader;
  LineChain chain = ChainOf(bytes, journal_name);
  std::size_t start = 0;
  std::size_t last_start = 0;
  std::uint32_t last_checksum = 0;
  std::uint32_t checksum_before_last = 0;
  int line = 0;
  for (;;) {
    const auto end = bytes.find('\n', start);
    // What follows the last line feed is an entry that a crash cut short.
    if (end == std::string_view::npos) break;
    reader.NextLine(++line);
    const std::string_view text = bytes.substr(start, end - start);
    const auto content = CheckedContent(text, chain);
    if (!content) return JournalDefect{line, content.error().problem};
    if (auto defect = reader.Take(SplitFields(content.value()))) {
      return JournalDefect{line, defect->problem};
    }
    // The last two checksums are kept because a closing "left" may be dropped below, and the chain
    // then goes on from the line before it.
    checksum_before_last = last_checksum;
    // Needs no check, as CheckedContent has already parsed these same digits.
    last_checksum = *ParseLowerHex32(text.substr(text.size() - kChecksumDigits));
    last_start = start;
    start = end + 1;
  }
  Journal journal = std::move(reader.Read());
  journal.whole_length = start;
  // A closing "left" goes when the next undo takes the journal up.
  journal.resume_length = journal.left ? last_start : start;
  // Goes with resume_length, both telling where new lines are to follow. With lines of 40, 20 and
  // 16 bytes, the last a "left", whole_length is 76, resume_length 60, and the checksum is that of
  // the second line; without a "left" both lengths are 76 and the last line's checksum counts.
  journal.resume_checksum = journal.left ? checksum_before_last : last_checksum;
  return journal;
}

}  // namespace vellicor
