/*
 * Round trips, fixed lines, cuts and damage hold the journal's text format in place. Sample
 * journals go through WriteJournal and back through ReadJournal, while hand-made lines come from
 * ChecksummedLine, or from the Append calls followed by SealLines. The file name takes part as
 * well: a chained journal's first checksum starts from it, so the name given to the reader must be
 * the one given to the writer. A LineChain moves on with the lines it seals, so lines must be
 * sealed in file order, and a second pass needs a fresh chain.
 */
#include "rename/journal/journal_format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace vellicor {
namespace {

// Every byte that a path may hold, and some that need escaping, in one path.
std::string EveryByte() {
  // Zero is left out because it ends a path in system calls. The tail added after the loop is the
  // seven characters \x41\\, text that already looks like an escape, so a writer that left
  // backslashes alone would have it read back as something shorter.
  std::string path;
  for (int byte = 1; byte < 256; ++byte) path += static_cast<char>(byte);
  return path + "\\x41\\\\";
}

// Four entries cover an ordinary identity, no identity, the extreme values of the numeric types,
// and a time before 1970 with a generation. The marks are out of order and leave out entry 1, the
// one without an identity. Written out this gives 11 lines, and the tests below index into them.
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
      {FileIdentity{1, 2, 0, {-1, 500000000}, std::nullopt, 4294967295U}, "", "/"},
  };
  journal.planned = true;
  journal.marks = {2, 0, 3};
  // Equals the number of marks; the reader refuses a closing count that differs from it.
  journal.done = 3;
  return journal;
}

// An undo carries no entries and no plan end of its own, just the name of the run it undoes. Its
// marks therefore name entries 3, 1 and 0 with no list in this journal to check them against.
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
  // EXPECT is used throughout, so one failure shows each field that differs. That is also why the
  // loop below stops at the shorter list: a wrong entry count has been reported by then but has
  // not ended the function.
  EXPECT_EQ(read.has_header, written.has_header);
  EXPECT_EQ(read.kind, written.kind);
  EXPECT_EQ(read.started, written.started);
  EXPECT_EQ(read.undoes, written.undoes);
  EXPECT_EQ(read.entries, written.entries);
  for (std::size_t i = 0; i < std::min(read.entries.size(), written.entries.size()); ++i) {
    // An identity missing on one side is left to the comparison of the entries above; here it is
    // skipped so that neither optional is read while empty.
    if (!written.entries[i].identity || !read.entries[i].identity) continue;
    EXPECT_EQ(read.entries[i].identity->generation, written.entries[i].identity->generation);
  }
  EXPECT_EQ(read.planned, written.planned);
  EXPECT_EQ(read.marks, written.marks);
  EXPECT_EQ(read.done, written.done);
}

constexpr std::string_view kName = "00000007.run";

Journal Read(const std::string& text, std::string_view name = kName) {
  auto read = ReadJournal(text, name);
  // A fatal assertion cannot be used in a function that returns a value, so a defect is recorded
  // as a failure and an empty journal is handed back. Callers go on, and their own checks may then
  // fail too.
  if (!read) {
    ADD_FAILURE() << "line " << read.error().line << ": " << read.error().problem.English();
    return {};
  }
  return std::move(read).value();
}

// Both versions: the chained one written now, and the first, which journals already written
// by the released version hold.
std::vector<Journal> EveryJournal() {
  std::vector<Journal> journals;
  for (const bool chained : {true, false}) {
    // The list is built anew for each version, and the loop variable is a copy, so it may be
    // changed and then moved from. The result is four journals: run and undo chained, then run and
    // undo unchained.
    for (Journal journal : {RunJournalOfEveryKind(), UndoJournal()}) {
      journal.chained = chained;
      journals.push_back(std::move(journal));
    }
  }
  return journals;
}

TEST(JournalFormatTest, EveryValueReadsBackAsWrittenOneLinePerRecord) {
  for (const Journal& journal : EveryJournal()) {
    SCOPED_TRACE(journal.chained ? "version 2" : "version 1");
    const std::string text = WriteJournal(journal, kName);
    // The magic word has 16 characters, and a tab, one digit and a tab make 19.
    EXPECT_EQ(text.substr(0, 19),
              journal.chained ? "vellicor-journal\t2\t" : "vellicor-journal\t1\t");
    const Journal read = Read(text);
    ExpectSame(read, journal);
    EXPECT_EQ(read.chained, journal.chained);
    EXPECT_EQ(read.whole_length, text.size());
    // A generation takes a line of its own after its entry, so it has to be counted apart from the
    // entries.
    const auto generations = std::count_if(
        journal.entries.begin(), journal.entries.end(),
        [](const JournalEntry& entry) { return entry.identity && entry.identity->generation; });
    // For the run this is 1 header + 4 entries + 1 plan end + 3 marks + 1 closing line + 1
    // generation = 11; for the undo it is 1 + 3 + 1 = 5. A raw line feed left in the path made by
    // EveryByte would raise the count.
    const std::size_t records = 1 + journal.entries.size() + (journal.planned ? 1 : 0) +
                                journal.marks.size() + (journal.done ? 1 : 0) +
                                static_cast<std::size_t>(generations);
    EXPECT_EQ(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')), records);
    EXPECT_EQ(text.find('\0'), std::string::npos);
  }
}

TEST(JournalFormatTest, LinesAreAsDocumented) {
  // The checksum is zlib's CRC-32, whose check value for "123456789" is cbf43926.
  EXPECT_EQ(ChecksummedLine("123456789"), "123456789\tcbf43926\n");
  // Chained: the CRC-32 of the file name and every line's fields so far.
  LineChain chain = LineChain::First("1234");
  EXPECT_EQ(ChecksummedLine("5", chain), "5\tcbf53a1c\n");  // CRC-32 of "12345"
  EXPECT_EQ(ChecksummedLine("6789", chain), "6789\tcbf43926\n");
  std::string text;
  AppendEntry(text, 0, {FileIdentity{8, 9, 10, {11, 12}}, "/a\\b\tc\x01.it", "/A.IT"});
  // The last argument is the entry's checksum, which goes on a line of its own. Four Append calls
  // thus make the five lines expected below.
  AppendEntry(text, 1, {FileIdentity{8, 7, 10, {11, 12}}, "/b.it", "/fat/B.IT", 0x0123abcdU});
  AppendMoved(text, 0);
  AppendLeft(text, 2);
  LineChain sealing = LineChain::First(kName);
  // The Append calls write bare fields; sealing then adds the checksums in place, in the order in
  // which the lines stand.
  SealLines(text, sealing);
  LineChain expected_chain = LineChain::First(kName);
  std::string expected;
  // The nanoseconds are padded to nine digits, so 12 becomes .000000012; without the padding it
  // would read as a fraction of another size. In the path, a backslash is doubled, a tab becomes
  // \t and the byte 1 becomes \x01.
  for (const char* fields : {"entry\t0\t8\t9\t10\t11.000000012\t/a\\\\b\\tc\\x01.it\t/A.IT",
                             "entry\t1\t8\t7\t10\t11.000000012\t/b.it\t/fat/B.IT",
                             "checksum\t1\t0123abcd", "moved\t0", "left\t2"}) {
    expected += ChecksummedLine(fields, expected_chain);
  }
  EXPECT_EQ(text, expected);
}

TEST(JournalFormatTest, EveryCutReadsAsTheWholeLinesBeforeIt) {
  for (const Journal& journal : EveryJournal()) {
    const std::string text = WriteJournal(journal, kName);
    // Both ends are included: a cut at 0 gives an empty text, which must read as a journal without
    // a header, and a cut at the full size gives the undamaged journal.
    for (std::size_t cut = 0; cut <= text.size(); ++cut) {
      SCOPED_TRACE("cut at " + std::to_string(cut));
      // The search starts at the last byte kept, so a cut just after a line feed counts that line
      // as whole. A cut of 0 is set apart because 0 - 1 would wrap round and search the full text.
      const std::size_t last_feed = cut == 0 ? std::string::npos : text.rfind('\n', cut - 1);
      const std::size_t whole = last_feed == std::string::npos ? 0 : last_feed + 1;
      const Journal read = Read(text.substr(0, cut));
      EXPECT_EQ(read.whole_length, whole);
      // Writing the result again must give the same bytes as the whole lines. This catches a
      // record that was dropped or invented, and it means that the writer must also take journals
      // with no header, no plan end or no closing line.
      EXPECT_EQ(WriteJournal(read, kName), text.substr(0, whole));
    }
  }
}

TEST(JournalFormatTest, AnythingButACutShortLastLineNamesTheLineAtFault) {
  // These lines are version 1, where a checksum covers its own line alone. They can be joined in
  // any order and still match, so the faults of order and meaning below get past the checksum to
  // the check they are meant for.
  const std::string header = ChecksummedLine("vellicor-journal\t1\trun\t1.000000000");
  const std::string entry0 = ChecksummedLine("entry\t0\t1\t2\t3\t4.000000005\t/a.it\t/A.IT");
  const std::string entry1 = ChecksummedLine("entry\t1\t-\t-\t-\t-\t/b.it\t/B.IT");
  const std::string planned = ChecksummedLine("planned\t2");
  const std::string moved0 = ChecksummedLine("moved\t0");
  const std::string done1 = ChecksummedLine("done\t1");
  const std::string plan = header + entry0 + entry1 + planned;
  std::string flipped = entry1;
  // Turns the slash into the next character, '0', while the old checksum stays on the line.
  flipped[flipped.find("/b")] = '/' + 1;
  std::string unterminated_middle = entry0;
  // Without its line feed this entry runs into the next, and the reader sees one long line whose
  // checksum at the end belongs to the second half.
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
      {"a generation after the next entry",
       header + entry0 + entry1 + ChecksummedLine("generation\t0\t7"), 4,
       "generation belongs right after its entry"},
      {"a generation of a file not examined",
       header + entry0 + entry1 + ChecksummedLine("generation\t1\t7"), 4,
       "generation belongs right after its entry"},
      {"a generation twice",
       header + entry0 + ChecksummedLine("generation\t0\t7") + ChecksummedLine("generation\t0\t7"),
       4, "generation belongs right after its entry"},
      {"a generation past 32 bits", header + entry0 + ChecksummedLine("generation\t0\t4294967296"),
       3, "identity"},
      {"an unknown record", plan + ChecksummedLine("renamed\t0"), 5, "no place"},
      {"a record of an undo in a run", plan + ChecksummedLine("restored\t0"), 5, "no place"},
      {"a checksum in capitals",
       [&] {
         // The whole line is put in capitals, but it is refused for its checksum before its record
         // name is looked at.
         std::string line = moved0;
         std::transform(line.begin(), line.end(), line.begin(), ::toupper);
         return plan + line;
       }(),
       5, "no checksum"},
      {"no checksum at all", plan + "moved\t0\n", 5, "no checksum"},
      {"another program's file", "hello\tworld\t12345678\n", 1, "checksum does not match"},
      {"another program's checksummed line", ChecksummedLine("hello"), 1, "not a journal"},
      {"a later version", ChecksummedLine("vellicor-journal\t3\trun\t1.000000000"), 1, "version"},
      {"an undo of no run", ChecksummedLine("vellicor-journal\t1\tundo\t1.000000000\t"), 1,
       "name of the run"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto read = ReadJournal(c.text, kName);
    // Fatal, because there is no error to look at when the reading succeeded.
    ASSERT_FALSE(read.ok());
    const auto& defect = read.error();
    EXPECT_EQ(defect.line, c.line);
    EXPECT_NE(defect.problem.English().find(c.problem), std::string::npos)
        << defect.problem.English();
  }
}

// The whole lines of a chained journal named `name`, one string per line.
std::vector<std::string> LinesOf(const Journal& journal, std::string_view name) {
  const std::string text = WriteJournal(journal, name);
  std::vector<std::string> lines;
  // Each piece keeps its line feed, so Joined gives back the original text byte for byte.
  for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos;
       start = end + 1) {
    lines.push_back(text.substr(start, end + 1 - start));
  }
  return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line;
  return text;
}

// Each line's checksum binds it to its journal's number and kind and to the line before it, so
// that no line of a good journal is good anywhere else.
TEST(JournalFormatTest, ALineOutOfItsPlaceOrItsJournalIsDamageNamingTheLine) {
  Journal run = RunJournalOfEveryKind();
  const std::vector<std::string> lines = LinesOf(run, "00000002.run");
  run.started.seconds -= 60;  // the run before, with its own start
  const std::vector<std::string> earlier = LinesOf(run, "00000001.run");
  Journal undo = UndoJournal();
  undo.undoes = "00000002.run";
  // Overrides the three sample marks, and the closing count below has to follow. This leaves three
  // lines: header, mark and closing line.
  undo.marks = {0};
  undo.done = 1;
  const std::vector<std::string> undo_lines = LinesOf(undo, "00000002.undo");
  // The indexes used below rest on this: 0 is the header, 1 to 4 the entries, 5 the generation, 6
  // the plan end, 7 to 9 the marks and 10 the closing line. The line reported is the index plus
  // one.
  ASSERT_EQ(lines.size(), 11U);
  // Works on a copy, so the good lines stay as they are for the other cases.
  const auto replaced = [&](std::size_t at, const std::string& line) {
    std::vector<std::string> changed = lines;
    changed[at] = line;
    return Joined(changed);
  };
  std::vector<std::string> swapped = lines;
  std::swap(swapped[7], swapped[8]);  // two marks in another order
  std::vector<std::string> moved_up = lines;
  std::rotate(moved_up.begin() + 1, moved_up.begin() + 2, moved_up.begin() + 3);
  std::vector<std::string> one_gone = lines;
  one_gone.erase(one_gone.begin() + 7);
  std::vector<std::string> undo_in_run = lines;
  undo_in_run.insert(undo_in_run.begin() + 10, undo_lines[1]);
  LineChain unchained = LineChain::Unchained();
  struct Case {
    const char* what;
    std::string text;
    std::string_view name;
    int line;
  };
  const Case cases[] = {
      {"a line from another run's journal", replaced(1, earlier[1]), "00000002.run", 2},
      {"the other run's header", replaced(0, earlier[0]), "00000002.run", 1},
      {"two lines in another order", Joined(swapped), "00000002.run", 8},
      {"an entry moved to another place", Joined(moved_up), "00000002.run", 2},
      {"a line left out", Joined(one_gone), "00000002.run", 8},
      {"the journal copied whole under another number", Joined(lines), "00000003.run", 1},
      {"the run's journal under the undo's name", Joined(lines), "00000002.undo", 1},
      {"a line of the undo of the same number", Joined(undo_in_run), "00000002.run", 11},
      {"the undo's journal under the run's name", Joined(undo_lines), "00000002.run", 1},
      {"a line checksummed alone, as version 1 does",
       replaced(8, ChecksummedLine(lines[8].substr(0, lines[8].size() - 10), unchained)),
       "00000002.run", 9},
  };
  // The untouched journals must read well first, or the failures below would prove nothing.
  EXPECT_TRUE(ReadJournal(Joined(lines), "00000002.run").ok());
  EXPECT_TRUE(ReadJournal(Joined(undo_lines), "00000002.undo").ok());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto read = ReadJournal(c.text, c.name);
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error().line, c.line);
    // One message for all cases shows that the chain finds the fault, before the checks on order
    // and numbering have their say.
    EXPECT_EQ(read.error().problem.English(), "the checksum does not match");
  }
}

// An undo that left files behind is taken up by the next, which removes its "left" line and
// goes on from the line before it, in the journal's own version.
TEST(JournalFormatTest, AnUndoThatLeftFilesBehindGoesOnFromTheLineBeforeItsLeftLine) {
  for (const bool chained : {true, false}) {
    SCOPED_TRACE(chained ? "version 2" : "version 1");
    Journal undo = UndoJournal();
    undo.chained = chained;
    // The sample is a finished undo; one that left files behind has no closing line.
    undo.done.reset();
    undo.left = 2;
    const std::string text = WriteJournal(undo, "00000007.undo");
    const Journal read = Read(text, "00000007.undo");
    ASSERT_EQ(read.left, 2U);
    // Resuming needs two values from the reader: the length up to the "left" line and the checksum
    // of the line before it. This chain is used up by the comparison below, so the new lines get
    // another one from the same checksum.
    LineChain before_left =
        chained ? LineChain::After(read.resume_checksum) : LineChain::Unchained();
    EXPECT_EQ(text.substr(read.resume_length), ChecksummedLine("left\t2", before_left));
    std::string lines;
    AppendRestored(lines, 2);
    // Three marks from the first attempt and one from this make 4; the closing count covers the
    // whole journal, not just the resumed part.
    AppendDone(lines, 4);
    LineChain chain = chained ? LineChain::After(read.resume_checksum) : LineChain::Unchained();
    SealLines(lines, chain);
    const Journal resumed = Read(text.substr(0, read.resume_length) + lines, "00000007.undo");
    EXPECT_EQ(resumed.marks, (std::vector<std::size_t>{3, 1, 0, 2}));
    EXPECT_EQ(resumed.done, 4U);
    EXPECT_FALSE(resumed.left);
  }
}

}  // namespace
}  // namespace vellicor
