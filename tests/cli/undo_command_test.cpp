// --undo and --history as a terminal shows them: what goes to standard
// output, what to standard error, and the exit status.
#include "cli/undo_command.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/file.h>
#include <time.h>
#include <unistd.h>

#include <optional>
#include <sstream>

#include "language/catalogues.h"
#include "rename/files/posix_file_services.h"
#include "rename/files/system_calls.h"
#include "rename/journal/journal_format.h"
#include "rename/journal/journal_names.h"
#include "tests/rename/journal_files.h"
#include "tests/rename/run_files.h"

namespace vellicor::cli {
namespace {

using testing::RunFiles;
using testing::WriteFile;

// What one command gave back, with the two streams kept apart because the tests check which of
// them a message went to.
struct Printed {
  int status;
  std::string out;
  std::string err;
};

// Uses the real system calls, so the commands under test read and write actual journal files below
// `state_folder`.
JournalFolder Journals(const std::string& state_folder) {
  return {RealSystemCalls(), state_folder};
}

// Runs the command in this process with fresh streams, so texts of successive calls do not mix.
// Leaving `run` out asks for the newest run not undone yet.
Printed Undo(const std::string& state_folder, std::optional<std::uint64_t> run = std::nullopt) {
  std::ostringstream out, err;
  const int status = UndoCommand(Journals(state_folder), SystemFileServices(), run, out, err);
  return {status, out.str(), err.str()};
}

Printed History(const std::string& state_folder) {
  std::ostringstream out, err;
  const int status = HistoryCommand(Journals(state_folder), out, err);
  return {status, out.str(), err.str()};
}

// Two runs are journalled, c.it first. The undo starts with the second, where one file comes back
// and one stays, hence the count 1 together with exit status 1.
TEST(UndoCommandTest, PrintsEachFileThatStaysAndTheCountAndExitsOneUnlessAllCameBack) {
  RunFiles files;
  const std::string state = files.Journals().path;
  files.Make({"tab\there.it", "back\\slash.it", "c.it"});
  files.Run({"c.it"}, {"C.IT"});
  files.Run({"tab\there.it", "back\\slash.it"}, {"Tab.IT", "Back.IT"});
  // With other content the file no longer matches what the journal recorded of it, so the undo
  // must leave it under its new name.
  WriteFile(files.At("Tab.IT"), "changed since the run: not the file that was moved");

  const Printed first = Undo(state);
  // The message describes the move back, from the new name to the old one. The tab in the old name
  // is printed as a backslash and a t, so the row stays on one line and in one piece.
  EXPECT_EQ(first.out, "Error Converting " + files.At("Tab.IT") + " InTo " + files.Folder() +
                           "/tab\\there.it\n1 Files Restored.\n");
  EXPECT_EQ(first.err, "");
  EXPECT_EQ(first.status, 1);

  // The run that came back in part counts as undone: this call does not try Tab.IT again but goes
  // on to the older run, whose single file returns, and so exits 0.
  const Printed second = Undo(state);
  EXPECT_EQ(second.out, "1 Files Restored.\n");
  EXPECT_EQ(second.status, 0);

  const Printed third = Undo(state);
  EXPECT_EQ(third.out, "");
  EXPECT_EQ(third.err,
            "vellicor: nothing to undo: every run recorded in " + state + " is undone already\n");
  EXPECT_EQ(third.status, 1);
}

TEST(UndoCommandTest, ARefusedUndoSaysWhyOnOneLineOfItsOwn) {
  RunFiles files;
  files.Make({"a.it"});
  files.Run({"a.it"}, {"A.IT"});
  const std::string journal = files.JournalPath(RunFileName(1));
  std::string text = testing::ReadFile(journal);
  text[text.find("entry") + 1] = 'N';
  WriteFile(journal, text, 0600);

  const Printed refused = Undo(files.Journals().path);
  EXPECT_EQ(refused.out, "");
  EXPECT_EQ(refused.err,
            "vellicor: " + journal + ":2: the checksum does not match; nothing was undone\n");
  EXPECT_EQ(refused.status, 1);
  // The file still has its new name: a damaged journal is refused before anything is moved.
  EXPECT_EQ(testing::FolderNames(files.Folder()), std::vector<std::string>{"A.IT"});

  EXPECT_EQ(Undo("").err,
            "vellicor: neither XDG_STATE_HOME nor HOME is set, so there are no "
            "journals\n");
}

// --undo RUN: the run chosen, whatever became of the runs after it; a number that names no
// run, or one undone already, moves nothing.
TEST(UndoCommandTest, TakesBackTheChosenRunAndOnlyIt) {
  // Three separate runs, numbered 1 to 3 in the order they are made, so that the oldest can be
  // chosen while two newer ones stand.
  RunFiles files;
  const std::string state = files.Journals().path;
  files.Make({"a.it", "b.it", "c.it"});
  files.Run({"a.it"}, {"A.IT"});
  files.Run({"b.it"}, {"B.IT"});
  files.Run({"c.it"}, {"C.IT"});

  const Printed first = Undo(state, 1);
  EXPECT_EQ(first.out, "1 Files Restored.\n");
  EXPECT_EQ(first.err, "");
  EXPECT_EQ(first.status, 0);
  EXPECT_EQ(testing::FolderNames(files.Folder()),
            (std::vector<std::string>{"B.IT", "C.IT", "a.it"}));

  const Printed again = Undo(state, 1);
  EXPECT_EQ(again.out, "");
  EXPECT_EQ(again.err,
            "vellicor: nothing to undo: run 1 recorded in " + state + " is undone already\n");
  EXPECT_EQ(again.status, 1);
  // A number that was never recorded gets a message of its own, distinct from the one for a run
  // already undone. Both exit 1 and leave the folder as it was.
  const Printed unknown = Undo(state, 9);
  EXPECT_EQ(unknown.out, "");
  EXPECT_EQ(unknown.err, "vellicor: nothing to undo: run 9 is not recorded in " + state + "\n");
  EXPECT_EQ(unknown.status, 1);
  EXPECT_EQ(testing::FolderNames(files.Folder()),
            (std::vector<std::string>{"B.IT", "C.IT", "a.it"}));

  // Without RUN, the newest not undone yet; then the one before it, skipping run 1.
  EXPECT_EQ(Undo(state).out, "1 Files Restored.\n");
  EXPECT_EQ(Undo(state).out, "1 Files Restored.\n");
  EXPECT_EQ(testing::FolderNames(files.Folder()),
            (std::vector<std::string>{"a.it", "b.it", "c.it"}));
  // Run 2 was taken back without being named, yet naming it now finds it undone: both ways of
  // choosing a run leave the same record.
  EXPECT_EQ(Undo(state, 2).err,
            "vellicor: nothing to undo: run 2 recorded in " + state + " is undone already\n");
}

// Journals as runs in other folders left them, at known times.
class HistoryCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Copied into a string because setenv may invalidate what getenv returned; an empty copy tells
    // TearDown to unset TZ. With UTC set, the fixed start times print as the same dates on any
    // machine.
    saved_tz_ = getenv("TZ") ? getenv("TZ") : "";
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    // Made by hand, since these tests write journal files directly and no real run creates the
    // folder for them.
    std::filesystem::create_directories(state_);
  }
  void TearDown() override {
    if (saved_tz_.empty())
      ::unsetenv("TZ");
    else
      ::setenv("TZ", saved_tz_.c_str(), 1);
    ::tzset();
  }

  // Lines as journal_format.h's Append... make them are sealed for the journal's name.
  void Write(const std::string& name, const std::string& text) {
    WriteFile(state_ + "/" + name, SealedJournal(text, name), 0600);
  }

  // A run that moved `moved` of its entries and ended, or was cut short.
  std::string Run(std::int64_t started, const std::vector<JournalEntry>& entries,
                  const std::vector<std::size_t>& moved, bool ended) {
    // Lines go in the order header, entries, planned count, moved marks, end. The marks follow the
    // order of `moved`, which may differ from that of the entries. Without `ended` the last line
    // is left out, as in a run cut short or still going on.
    std::string text;
    AppendRunHeader(text, {started, 0});
    for (std::size_t i = 0; i < entries.size(); ++i) AppendEntry(text, i, entries[i]);
    AppendPlanned(text, entries.size());
    for (const std::size_t entry : moved) AppendMoved(text, entry);
    if (ended) AppendDone(text, moved.size());
    return text;
  }

  // Builds the text of an undo journal and runs no command; inside this fixture it hides the free
  // function Undo above. The time in its header shows up in no expected row, as the rows give the
  // start of the run itself.
  std::string Undo(std::uint64_t run, const std::vector<std::size_t>& restored, bool ended) {
    std::string text;
    AppendUndoHeader(text, {1800000000, 0}, RunFileName(run));
    for (const std::size_t entry : restored) AppendRestored(text, entry);
    if (ended) AppendDone(text, restored.size());
    return text;
  }

  RunFiles files_;
  // Initialised from files_, so it has to be declared after it.
  std::string state_ = files_.Journals().path;

 private:
  std::string saved_tz_;
};

TEST_F(HistoryCommandTest, ListsTheRunsOldestFirstAndNamesAJournalThatCannotBeRead) {
  const JournalEntry in_m{FileIdentity{1, 2, 3, {4, 0}}, "/m/a.it", "/m/A.IT"};
  const JournalEntry in_n{FileIdentity{1, 5, 3, {4, 0}}, "/n/b.it", "/n/B.IT"};
  files_.Make({"moved.it"});
  // Takes the identity of a real file that already has its new name, while nothing exists under
  // the old one. That lets the command find out that the move happened although no mark says so.
  const JournalEntry moved_unmarked{testing::IdentityOf(files_.At("moved.it")), files_.At("was.it"),
                                    files_.At("moved.it")};
  const JournalEntry not_moved{FileIdentity{1, 6, 3, {4, 0}}, files_.At("b.it"), files_.At("B.IT")};
  const JournalEntry in_tab{FileIdentity{1, 7, 3, {4, 0}}, "/tab\there/c.it", "/tab\there/C.IT"};

  // Entries 0 and 2 moved, one in /m and one in /n, which gives "2 files moved" and "/m and 1 more
  // folder".
  Write(RunFileName(1), Run(1700000000, {in_m, in_m, in_n}, {0, 2}, true));
  Write(UndoFileName(1), Undo(1, {2, 0}, true));
  // The mark for /n comes first, yet the row still begins with /m, and the two entries in /n count
  // as one further folder.
  Write(RunFileName(2), Run(1700003600, {in_m, in_n, in_n}, {1, 0, 2}, true));
  // Cut short: the move of its first entry happened, but its mark was lost.
  Write(RunFileName(3), Run(1700007200, {moved_unmarked, not_moved}, {}, false));
  Write(RunFileName(4), Run(1700010800, {in_tab}, {0}, true));
  // An undo that began but has no end line and restored nothing: the state changes to "undo
  // interrupted" while the count of moved files stays 1.
  Write(UndoFileName(4), Undo(4, {}, false));
  Write(RunFileName(5), "not a journal\n");
  // Ended without moving anything, so the folder in its row comes from an entry that was merely
  // planned.
  Write(RunFileName(6), Run(1700014400, {in_n}, {}, true));
  // Going on now: its journal is held.
  Write(RunFileName(7), Run(1700018000, {in_m}, {0}, false));
  // Run 7 lacks its end line just as run 3 does; the lock is what makes it "in progress" and not
  // "interrupted". A flock lock belongs to the open file description, so it can be noticed within
  // this same process. It must be held until History has returned.
  const int held = ::open((state_ + "/" + RunFileName(7)).c_str(), O_RDONLY);
  ASSERT_EQ(::flock(held, LOCK_SH), 0);

  const Printed history = History(state_);
  // 1700000000 is 2023-11-14 22:13:20 UTC and the runs start 3600 seconds apart. Run 5 gets no
  // row, but the rows after it are still printed.
  EXPECT_EQ(history.out,
            "1  2023-11-14 22:13:20  undone            2 files moved  /m and 1 more folder\n"
            "2  2023-11-14 23:13:20  ended             3 files moved  /m and 1 more folder\n"
            "3  2023-11-15 00:13:20  interrupted       1 file moved  " +
                files_.Folder() +
                "\n"
                "4  2023-11-15 01:13:20  undo interrupted  1 file moved  /tab\\there\n"
                "6  2023-11-15 02:13:20  ended             0 files moved  /n\n"
                "7  2023-11-15 03:13:20  in progress       1 file moved  /m\n");
  ::close(held);
  EXPECT_EQ(history.err,
            "vellicor: " + state_ + "/" + RunFileName(5) + ":1: the line has no checksum\n");
  EXPECT_EQ(history.status, 1);
}

TEST_F(HistoryCommandTest, OnATerminalTheLinesAreInTheUsersLanguageAndStillInColumns) {
  const JournalEntry in_m{FileIdentity{1, 2, 3, {4, 0}}, "/m/a.it", "/m/A.IT"};
  const JournalEntry in_n{FileIdentity{1, 5, 3, {4, 0}}, "/n/b.it", "/n/B.IT"};
  Write(RunFileName(1), Run(1700000000, {in_m, in_n}, {0, 1}, true));
  Write(UndoFileName(1), Undo(1, {1, 0}, true));
  Write(RunFileName(2), Run(1700003600, {in_m}, {0}, true));
  // The catalogues are shared by the whole process, so they are loaded just around this call and
  // emptied again before the checks, or later tests could meet German texts.
  language::LoadCatalogues({QStringLiteral("de")}, QStringLiteral(VELLICOR_BUILD_CATALOGUES));
  std::ostringstream out, err;
  // Columns are measured in characters, not bytes. The longest state has 21, so "rückgängig
  // gemacht" with 18 is followed by five spaces, three to fill the column and two to part it from
  // the next.
  EXPECT_EQ(HistoryCommand(Journals(state_), out, err, true), 0);
  language::LoadCatalogues({}, {});
  // The states take the width of the longest German one, "Rücknahme abgebrochen".
  EXPECT_EQ(out.str(),
            "1  2023-11-14 22:13:20  rückgängig gemacht     2 Dateien verschoben  /m und 1 "
            "weiterer Ordner\n"
            "2  2023-11-14 23:13:20  beendet                1 Datei verschoben  /m\n");
  EXPECT_EQ(err.str(), "");
}

// SetUp made the folder, so it is removed again here. Having no journals is an answer and not a
// failure for --history, hence status 0.
TEST_F(HistoryCommandTest, NoJournalsListNothingAndSaySoOnStandardError) {
  std::filesystem::remove_all(state_);
  const Printed history = History(state_);
  EXPECT_EQ(history.out, "");
  EXPECT_EQ(history.err, "vellicor: no run is recorded in " + state_ + "\n");
  EXPECT_EQ(history.status, 0);
}

// The temporary folder exists but its "vellicor" subfolder does not. Both commands write to the
// same `err`, so the undo message is searched for within the text. The undo exits 1 where the
// history exits 0.
TEST(JournalCommandTest, LookingForRunsWhereThereAreNoneMakesNoFolder) {
  testing::TempFolder state;
  std::ostringstream out, err;
  EXPECT_EQ(HistoryCommand(Journals(state / "vellicor"), out, err), 0);
  EXPECT_EQ(UndoCommand(Journals(state / "vellicor"), SystemFileServices(), std::nullopt, out, err),
            1);
  EXPECT_NE(err.str().find("nothing to undo"), std::string::npos) << err.str();
  EXPECT_FALSE(testing::Exists(state / "vellicor")) << "looking made the folder";
}

}  // namespace
}  // namespace vellicor::cli
