// The journal of a Rename All Files run, and of the undo that takes it back,
// as lines of text: what each line holds, how it is written, how it is read.
//
// A journal is a sequence of lines, each ended by a line feed. A line is
// fields separated by tabs; its last field is the line's checksum, as 8
// lowercase hexadecimal digits: the CRC-32 (the polynomial of zlib and PNG)
// of the journal's file name ("00000002.run", "00000002.undo") followed by
// the bytes of every line up to this one, each without its checksum, the tab
// before it and its line feed. So each line's CRC-32 goes on from the
// checksum of the line before it, and the first line's from the CRC-32 of the
// file name: a line is good only in its own place of its own journal, and a
// line from another run, from the undo of the same number, or from another
// place, or a journal copied whole under another name, is damage. Numbers
// are decimal without leading zeros. Paths are the bytes they are, except
// that a backslash is written "\\", a tab "\t", a line feed "\n", a carriage
// return "\r" and every other byte below 0x20 and 0x7f as "\x" and two
// lowercase hexadecimal digits; a zero byte never occurs. Every value has
// exactly one spelling.
//
// The journal of a run ("<number>.run"):
//   vellicor-journal  2  run  <started>
//   entry  <i>  <device>  <inode>  <size>  <modified>  <old path>  <new path>
//   born  <i>  <time>                   where the file system keeps a birth time: a new
//                                       file in a freed inode has its own
//   generation  <i>  <n>                where it keeps none but the inode's generation
//                                       (FS_IOC_GETVERSION), which a freed inode is given
//                                       anew: for regular files only
//   checksum  <i>  <crc>                only where the inode will not tell the file
//                                       (onto another file system, or onto FUSE):
//                                       the CRC-32 of the file's content
//   ...                                 one per row that the run tries to move,
//                                       i counting from 0 in the order of the rows
//   planned  <n>                        the plan is whole: n entries
//   moved  <i>                          entry i was moved, in the order of the moves
//   ...
//   done  <m>                           the run ended; m lines "moved" precede it
// <started> and <modified> are seconds and nanoseconds since 1970 as in a
// struct timespec, written "<seconds>.<9 digits>"; the seconds may be
// negative. The four identity fields are each "-" when the file could not be
// examined before the run. The plan, up to "planned", is written under a
// hidden name (or none) and given the journal's name only once it is synced,
// before the first move; when another run took the number meanwhile, its
// checksums are made again for the next one. The marks are written in
// batches, synced at least every second; after a crash the moves whose mark
// is missing are found by the identity of the file at the new path.
//
// The journal of the undo of run <number> ("<number>.undo"):
//   vellicor-journal  2  undo  <started>  <name of the run's journal>
//   restored  <i>                       entry i of the run is back at its old path
//   ...
//   done  <m>                           the run is undone; m lines "restored" precede it
// or, when files that are still there could not be moved back (their old
// name taken, the folder read-only):
//   left  <n>                           n files stay behind for the next undo,
//                                       which removes this line and goes on
//                                       from the checksum of the line before it
//
// Version 1, as first released, is the same but for the checksums: each is
// the CRC-32 of its own line alone. Its journals are still read, and an undo
// journal of version 1 that is taken up again goes on in version 1.
//
// Reading: a crash can only cut a journal short, so the bytes after the last
// line feed are an entry cut short and are ignored. Anything else that is not
// as above (a checksum that does not match, a record out of place, a value
// that is not canonical) makes the whole journal unusable, and the reader
// names the line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rename/base/result.h"
#include "rename/base/user_text.h"
#include "rename/journal/journal_checksum.h"

namespace vellicor {

struct Timestamp {
  std::int64_t seconds = 0;
  std::int64_t nanoseconds = 0;  // 0 to 999,999,999
  bool operator==(const Timestamp&) const = default;
};

// What tells one file from another: the move keeps all of it within one file
// system, and the size and modification time onto another.
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t size = 0;
  Timestamp modified;
  // Where the file system keeps it: a new file in a freed inode has its own. Not compared by
  // ==, since a journal without it (older, or from a file system without it) tells nothing.
  std::optional<Timestamp> born = std::nullopt;
  // Where there is no birth time: the inode's generation, given anew with a freed inode (ext4).
  std::optional<std::uint32_t> generation = std::nullopt;
  bool operator==(const FileIdentity& other) const {
    return device == other.device && inode == other.inode && size == other.size &&
           modified == other.modified;
  }
};

struct JournalEntry {
  std::optional<FileIdentity> identity;  // none: the file could not be examined
  std::string from;
  std::string to;
  // Where the inode will not tell the file (another file system, FUSE): its content's CRC-32.
  std::optional<std::uint32_t> checksum = std::nullopt;
  bool operator==(const JournalEntry&) const = default;
};

enum class JournalKind { kRun, kUndo };

struct Journal {
  bool has_header = false;  // false: cut short before its first line was whole
  JournalKind kind = JournalKind::kRun;
  Timestamp started;
  std::string undoes;                 // an undo: the file name of the run's journal
  std::vector<JournalEntry> entries;  // a run: the plan
  bool planned = false;               // a run: the plan is whole
  std::vector<std::size_t> marks;     // entries moved (a run) or restored (an undo), in order
  std::vector<int> mark_lines;        // the line of each mark, counting from 1
  std::optional<std::size_t> done;    // the count of the closing line
  std::optional<std::size_t> left;    // an undo: the count of its closing "left" line
  std::size_t whole_length = 0;       // the bytes of the whole lines; a cut-short entry follows
  bool chained = true;                // version 2; false: version 1, each line checked alone
  // Where the next undo takes the journal up: the bytes that stay once a closing "left" line
  // is removed, and the checksum of the last of them, which the next line's goes on from.
  std::size_t resume_length = 0;
  std::uint32_t resume_checksum = 0;
};

struct JournalDefect {
  int line = 0;  // counting from 1
  UserText problem;
};

// `journal_name` is the file's name ("00000002.run"), which the first line's checksum binds.
Result<Journal, JournalDefect> ReadJournal(std::string_view bytes, std::string_view journal_name);

// Each appends one whole line, its line feed included, with its checksum still to be sealed:
// it depends on the lines before it (SealLines, which JournalWriter does as it writes).
void AppendRunHeader(std::string& out, Timestamp started,
                     std::string_view version = kJournalVersion);
void AppendUndoHeader(std::string& out, Timestamp started, std::string_view run_name,
                      std::string_view version = kJournalVersion);
void AppendEntry(std::string& out, std::size_t index, const JournalEntry& entry);
void AppendEntry(std::string& out, std::size_t index, const std::optional<FileIdentity>& identity,
                 std::string_view from, std::string_view to);
void AppendChecksum(std::string& out, std::size_t index, std::uint32_t checksum);
void AppendPlanned(std::string& out, std::size_t count);
void AppendMoved(std::string& out, std::size_t index);
void AppendRestored(std::string& out, std::size_t index);
void AppendDone(std::string& out, std::size_t count);
void AppendLeft(std::string& out, std::size_t count);

// Gives each whole line of `lines` its checksum, in order, as `chain` goes on.
void SealLines(std::span<char> lines, LineChain& chain);

// The lines of a whole journal named `journal_name`, sealed as its header's version says.
std::string SealedJournal(std::string lines, std::string_view journal_name);

// The fields given (tab-separated, as they are) as one whole line with its
// checksum, for writing lines of one's own: of version 1 unless a chain is given.
std::string ChecksummedLine(std::string_view fields);
std::string ChecksummedLine(std::string_view fields, LineChain& chain);

// The whole text of a journal as the writer makes it, for a reader's result.
std::string WriteJournal(const Journal& journal, std::string_view journal_name);

}  // namespace vellicor
