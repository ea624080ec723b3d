#include "rename/journal/journal_format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace vellicor {
namespace {

// Every byte that a path may hold, and some that need escaping, in one path.
std::string EveryByte() {
  std::string path;
  for (int byte = 1; byte < 256; ++byte) path += static_cast<char>(byte);
  return path + "\\x41\\\\";
}

Journal RunJournalOfEveryKind() {
  Journal journal;
  journal.has_header = true;
  journal.kind = JournalKind::kRun;
  journal.started = {1700000000, 123456789};
  journal.entries = {
      {FileIdentity{2049, 131073, 4096, {1600000000, 999999999}}, "/mods/a.it", "/mods/A.IT"},
      {std::nullopt, "/mods/missing.it", "/mods/Missing.IT"},
      {FileIdentity{std::numeric_limits<std::uint64_t>::max(),
                    std::numeric_limits<std::uint64_t>::max(),
                    std::numeric_limits<std::int64_t>::max(),
                    {std::numeric_limits<std::int64_t>::min(), 0}},
       EveryByte(), "\xff\xfe not UTF-8\t.IT"},
      {FileIdentity{1, 2, 0, {-1, 500000000}}, "", "/"},
  };
  journal.planned = true;
  journal.marks = {2, 0, 3};
  journal.done = 3;
  return journal;
}

Journal UndoJournal() {
  Journal journal;
  journal.has_header = true;
  journal.kind = JournalKind::kUndo;
  journal.started = {1700000100, 0};
  journal.undoes = "00000007.run";
  journal.marks = {3, 1, 0};
  journal.done = 3;
  return journal;
}

// What the reader gives back, without the line numbers it adds.
void ExpectSame(const Journal& read, const Journal& written) {
  EXPECT_EQ(read.has_header, written.has_header);
  EXPECT_EQ(read.kind, written.kind);
  EXPECT_EQ(read.started, written.started);
  EXPECT_EQ(read.undoes, written.undoes);
  EXPECT_EQ(read.entries, written.entries);
  EXPECT_EQ(read.planned, written.planned);
  EXPECT_EQ(read.marks, written.marks);
  EXPECT_EQ(read.done, written.done);
}

Journal Read(const std::string& text) {
  auto read = ReadJournal(text);
  if (!read) {
    ADD_FAILURE() << "line " << read.error().line << ": " << read.error().problem.English();
    return {};
  }
  return std::move(read).value();
}

TEST(JournalFormatTest, EveryValueReadsBackAsWrittenOneLinePerRecord) {
  for (const Journal& journal : {RunJournalOfEveryKind(), UndoJournal()}) {
    const std::string text = WriteJournal(journal);
    const Journal read = Read(text);
    ExpectSame(read, journal);
    EXPECT_EQ(read.whole_length, text.size());
    const std::size_t records = 1 + journal.entries.size() + (journal.planned ? 1 : 0) +
                                journal.marks.size() + (journal.done ? 1 : 0);
    EXPECT_EQ(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')), records);
    EXPECT_EQ(text.find('\0'), std::string::npos);
  }
}

TEST(JournalFormatTest, LinesAreAsDocumented) {
  // The checksum is zlib's CRC-32, whose check value for "123456789" is cbf43926.
  EXPECT_EQ(ChecksummedLine("123456789"), "123456789\tcbf43926\n");
  std::string text;
  AppendEntry(text, 0, {FileIdentity{8, 9, 10, {11, 12}}, "/a\\b\tc\x01.it", "/A.IT"});
  AppendEntry(text, 1, {FileIdentity{8, 7, 10, {11, 12}}, "/b.it", "/fat/B.IT", 0x0123abcdU});
  AppendMoved(text, 0);
  AppendLeft(text, 2);
  EXPECT_EQ(text, ChecksummedLine("entry\t0\t8\t9\t10\t11.000000012\t/a\\\\b\\tc\\x01.it\t/A.IT") +
                      ChecksummedLine("entry\t1\t8\t7\t10\t11.000000012\t/b.it\t/fat/B.IT") +
                      ChecksummedLine("checksum\t1\t0123abcd") + ChecksummedLine("moved\t0") +
                      ChecksummedLine("left\t2"));
}

TEST(JournalFormatTest, EveryCutReadsAsTheWholeLinesBeforeIt) {
  for (const Journal& journal : {RunJournalOfEveryKind(), UndoJournal()}) {
    const std::string text = WriteJournal(journal);
    for (std::size_t cut = 0; cut <= text.size(); ++cut) {
      SCOPED_TRACE("cut at " + std::to_string(cut));
      const std::size_t last_feed = cut == 0 ? std::string::npos : text.rfind('\n', cut - 1);
      const std::size_t whole = last_feed == std::string::npos ? 0 : last_feed + 1;
      const Journal read = Read(text.substr(0, cut));
      EXPECT_EQ(read.whole_length, whole);
      EXPECT_EQ(WriteJournal(read), text.substr(0, whole));
    }
  }
}

TEST(JournalFormatTest, AnythingButACutShortLastLineNamesTheLineAtFault) {
  const std::string header = ChecksummedLine("vellicor-journal\t1\trun\t1.000000000");
  const std::string entry0 = ChecksummedLine("entry\t0\t1\t2\t3\t4.000000005\t/a.it\t/A.IT");
  const std::string entry1 = ChecksummedLine("entry\t1\t-\t-\t-\t-\t/b.it\t/B.IT");
  const std::string planned = ChecksummedLine("planned\t2");
  const std::string moved0 = ChecksummedLine("moved\t0");
  const std::string done1 = ChecksummedLine("done\t1");
  const std::string plan = header + entry0 + entry1 + planned;
  std::string flipped = entry1;
  flipped[flipped.find("/b")] = '/' + 1;
  std::string unterminated_middle = entry0;
  unterminated_middle.pop_back();
  struct Case {
    const char* what;
    std::string text;
    int line;
    std::string problem;
  };
  const Case cases[] = {
      {"a byte changed", header + entry0 + flipped + planned, 3, "checksum does not match"},
      {"a changed last line that is whole", plan + moved0 + flipped, 6, "checksum"},
      {"an entry missing", header + entry1 + planned, 2, "entry 0 was expected"},
      {"two lines run together", header + unterminated_middle + entry1 + planned, 2, "checksum"},
      {"a mark before the plan ends", header + entry0 + moved0, 3, "before the plan"},
      {"a mark twice", plan + moved0 + moved0, 6, "marked twice"},
      {"a mark past the plan", plan + ChecksummedLine("moved\t2"), 5, "no entry 2"},
      {"a wrong closing count", plan + ChecksummedLine("done\t1"), 5, "closing count"},
      {"a line after the closing one", plan + moved0 + done1 + moved0, 7, "follows the closing"},
      {"a plan ended twice", plan + planned, 5, "twice"},
      {"an entry after the plan", plan + entry1, 5, "follows the end of the plan"},
      {"a wrong plan count", header + entry0 + ChecksummedLine("planned\t2"), 3, "holds 1"},
      {"a number with a leading zero", plan + ChecksummedLine("moved\t00"), 5, "malformed"},
      {"a byte escaped needlessly",
       header + ChecksummedLine("entry\t0\t1\t2\t3\t4.000000005\t/\\x41.it\t/A.IT"), 2, "path"},
      {"a raw control byte in a path",
       header + ChecksummedLine("entry\t0\t1\t2\t3\t4.000000005\t/\x01.it\t/A.IT"), 2, "path"},
      {"an escaped zero byte",
       header + ChecksummedLine("entry\t0\t1\t2\t3\t4.000000005\t/\\x00.it\t/A.IT"), 2, "path"},
      {"a part of the identity missing",
       header + ChecksummedLine("entry\t0\t1\t-\t3\t4.000000005\t/a.it\t/A.IT"), 2, "identity"},
      {"a time without nine digits",
       header + ChecksummedLine("entry\t0\t1\t2\t3\t4.5\t/a.it\t/A.IT"), 2, "identity"},
      {"a field too few", header + ChecksummedLine("entry\t0\t1\t2\t3\t4.000000005\t/a.it"), 2,
       "takes 7 fields"},
      {"an unknown record", plan + ChecksummedLine("renamed\t0"), 5, "no place"},
      {"a record of an undo in a run", plan + ChecksummedLine("restored\t0"), 5, "no place"},
      {"a checksum in capitals",
       [&] {
         std::string line = moved0;
         std::transform(line.begin(), line.end(), line.begin(), ::toupper);
         return plan + line;
       }(),
       5, "no checksum"},
      {"no checksum at all", plan + "moved\t0\n", 5, "no checksum"},
      {"another program's file", "hello\tworld\t12345678\n", 1, "checksum does not match"},
      {"another program's checksummed line", ChecksummedLine("hello"), 1, "not a journal"},
      {"a later version", ChecksummedLine("vellicor-journal\t2\trun\t1.000000000"), 1, "version"},
      {"an undo of no run", ChecksummedLine("vellicor-journal\t1\tundo\t1.000000000\t"), 1,
       "name of the run"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto read = ReadJournal(c.text);
    ASSERT_FALSE(read.ok());
    const auto& defect = read.error();
    EXPECT_EQ(defect.line, c.line);
    EXPECT_NE(defect.problem.English().find(c.problem), std::string::npos)
        << defect.problem.English();
  }
}

}  // namespace
}  // namespace vellicor
