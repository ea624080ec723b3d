// --rename, --undo and --history of the real executable where the run journal meets what a
// careless or hostile world leaves: a folder others can write into, journals cut short, a
// FIFO among them, a stray name, an undo that cannot finish at once.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <sstream>

#include "rename/files/move_path.h"
#include "rename/journal/journal_checksum.h"
#include "rename/journal/journal_folder.h"
#include "rename/journal/journal_format.h"
#include "rename/journal/journal_writer.h"
#include "tests/rename/journal_files.h"
#include "tests/support/file_tree.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_folder.h"
#include "tools/module_fixture.h"

namespace vellicor {
namespace {

using testing::FolderNames;
using testing::ProgramRun;
using Texts = std::vector<std::string>;

// The cases that use this owner run only as root, so any user other than root makes the file or
// folder belong to somebody else.
constexpr uid_t kNobody = 65534;
// chown(2) leaves the group as it is when given -1, so these cases change the owner and nothing
// besides.
constexpr gid_t kKeepGroup = static_cast<gid_t>(-1);

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Every run in a test shares folder_ and state_, so an --undo finds the journal that an earlier
// --rename left. Tests that loop over cases must therefore clear the journals and call ResetFolder
// themselves, since the fixture is made new for each test, not for each case.
class JournalProgramTest : public ::testing::Test {
 protected:
  // The title, not the file name, decides the new name: a.it titled "Alpha" becomes Alpha.IT.
  // ResetFolder calls this again in the middle of a test.
  void SetUp() override {
    fixtures::WriteModule(folder_ / "a.it", "Alpha");
    fixtures::WriteModule(folder_ / "b.it", "Beta");
  }

  // Pointing XDG_STATE_HOME at state_ keeps the journals of whoever runs the tests out of play.
  // The Qt platform does not exist, so a command that tried to open the graphical interface would
  // fail instead of showing a window.
  ProgramRun Vellicor(const Texts& arguments) const {
    // A run that hangs fails the test instead of the whole suite.
    return testing::RunProgram(VELLICOR_EXECUTABLE, arguments,
                               {"QT_QPA_PLATFORM=no-such-platform", "DISPLAY", "WAYLAND_DISPLAY",
                                "XDG_STATE_HOME=" + state_.Path()},
                               "", 20);
  }
  ProgramRun Rename() const { return Vellicor({"--rename", folder_.Path()}); }

  // The program's own subfolder of XDG_STATE_HOME. It is absent until a run or the test creates
  // it, which is why tests that plant files before the first run create it themselves.
  std::string Journals() const { return state_ / "vellicor"; }
  std::string Journal(const std::string& name) const { return Journals() + "/" + name; }

  // The module files as SetUp writes them, whatever a case did to the folder.
  void ResetFolder() {
    // std::filesystem::remove throws on a folder that is not empty, so a case may leave files here
    // but no filled subfolder.
    for (const auto& name : FolderNames(folder_.Path())) std::filesystem::remove(folder_ / name);
    SetUp();
  }

  // Journal names are padded to eight digits: 2 gives "00000002.run". The buffer holds any int, as
  // the longest, "-2147483648.run", takes 15 characters and the terminating null.
  static std::string RunName(int number) {
    char name[16];
    std::snprintf(name, sizeof name, "%08d.run", number);
    return name;
  }

  Texts Renamed() const { return {"Alpha.IT", "Beta.IT"}; }
  Texts Original() const { return {"a.it", "b.it"}; }

  testing::TempFolder folder_;
  testing::TempFolder state_;
};

// Each case first makes a run and its undo in a sound journal folder, then spoils the folder.
// Renaming must still work, only without a journal, while --undo and --history must refuse and say
// why.
TEST_F(JournalProgramTest, AJournalFolderOthersMayChangeIsNeitherWrittenNorRead) {
  const struct {
    const char* what;
    // Receives the path of the journal folder after one run and its undo have filled it.
    std::function<void(const std::string& folder)> spoil;
    bool needs_root;
    const char* why;
  } cases[] = {
      {"writable by everyone", [](const std::string& f) { ::chmod(f.c_str(), 0777); }, false,
       "is writable by other users"},
      {"writable by its group", [](const std::string& f) { ::chmod(f.c_str(), 0770); }, false,
       "is writable by other users"},
      {"a link to a folder",
       [](const std::string& f) {
         // The link leads to the same folder, still owned by this user and with its old mode, so
         // only a check of the link itself can refuse it.
         std::filesystem::rename(f, f + ".real");
         std::filesystem::create_directory_symlink(f + ".real", f);
       },
       false, "is a symbolic link"},
      {"another user's",
       [](const std::string& f) { ASSERT_EQ(::chown(f.c_str(), kNobody, kKeepGroup), 0); }, true,
       "belongs to another user"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // GTEST_SKIP would end the whole test, so a case that needs root is passed over by hand and
    // the remaining ones still run.
    if (c.needs_root && ::geteuid() != 0) {
      std::printf("[ SKIPPED  ] %s: giving a folder away needs root\n", c.what);
      continue;
    }
    // remove_all on a symbolic link removes the link and not its target, so the folder that the
    // link case set aside has to be removed by its own name.
    std::filesystem::remove_all(Journals());
    std::filesystem::remove_all(Journals() + ".real");
    ASSERT_EQ(Rename().outcome.exit_code, 0);
    // Undoing puts the old names back for the rename below, and leaves the pair of journal files
    // that the listing is later compared with.
    ASSERT_EQ(Vellicor({"--undo"}).outcome.exit_code, 0);
    c.spoil(Journals());
    const std::string said = "vellicor: " + Journals() + " " + c.why;

    const ProgramRun rename = Rename();
    EXPECT_EQ(rename.outcome.exit_code, 0) << rename.err;
    EXPECT_EQ(FolderNames(folder_.Path()), Renamed()) << "the run must go on without a journal";
    // Only a part is looked for, because the summary of the renamed files goes to the same stream.
    EXPECT_TRUE(Contains(
        rename.err, "This run cannot be undone: the folder " + Journals() + " " + c.why + ".\n"))
        << rename.err;
    // Still the pair from before the spoiling: a second run file would mean that the rename wrote
    // into a folder it had refused.
    EXPECT_EQ(FolderNames(Journals()), (Texts{"00000001.run", "00000001.undo"}));

    const ProgramRun undo = Vellicor({"--undo"});
    EXPECT_EQ(undo.outcome.exit_code, 1);
    EXPECT_EQ(undo.err, said + "; nothing was undone\n");
    const ProgramRun history = Vellicor({"--history"});
    EXPECT_EQ(history.outcome.exit_code, 1);
    EXPECT_EQ(history.out, "");
    EXPECT_EQ(history.err, said + "\n");

    ::chmod(Journals().c_str(), 0700);
    ::chown(Journals().c_str(), ::geteuid(), kKeepGroup);
    // The refused undo left the new names in place, and the next case needs the old ones to have
    // something to rename.
    ResetFolder();
  }
}

// Whoever may change a folder above the journal folder may move the journal folder away or
// put an older one in its place.
TEST_F(JournalProgramTest, AFolderAboveTheJournalFolderOthersMayChangeIsRefusedTheSameWay) {
  // An extra level between state_ and the journal folder, so that its mode and owner can be
  // changed while state_ stays as it was made.
  const std::string above = state_ / "above";
  const struct {
    const char* what;
    std::function<void()> spoil;
    bool needs_root;
    const char* why;  // nullptr: trusted
  } cases[] = {
      {"writable by everyone", [&] { ::chmod(above.c_str(), 0777); }, false,
       "is writable by other users"},
      {"writable by its group", [&] { ::chmod(above.c_str(), 0770); }, false,
       "is writable by other users"},
      {"another user's, sticky",
       [&] {
         ::chmod(above.c_str(), 01777);
         // The sticky bit keeps other users from renaming or removing entries they do not own, but
         // it does not bind the owner of the folder. This folder is therefore refused, while the
         // next case, with the same mode but owned by root, is accepted.
         ASSERT_EQ(::chown(above.c_str(), kNobody, kKeepGroup), 0);
       },
       true, "belongs to another user"},
      {"root's and sticky, as /tmp", [&] { ::chmod(above.c_str(), 01777); }, true, nullptr},
  };
  const std::string journals = above + "/vellicor";
  // Does what Vellicor() does, but with the state folder set to the extra level, so the journals
  // land in above/vellicor.
  const auto vellicor = [&](const Texts& arguments) {
    return testing::RunProgram(VELLICOR_EXECUTABLE, arguments,
                               {"QT_QPA_PLATFORM=no-such-platform", "DISPLAY", "WAYLAND_DISPLAY",
                                "XDG_STATE_HOME=" + above},
                               "", 20);
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The last case gives nothing away, but it needs the folder to belong to root, which holds
    // when root runs the test and creates it.
    if (c.needs_root && ::geteuid() != 0) {
      std::printf("[ SKIPPED  ] %s: giving a folder away needs root\n", c.what);
      continue;
    }
    std::filesystem::remove_all(above);
    ASSERT_TRUE(std::filesystem::create_directory(above));
    // create_directory applies the umask, and one such as 002 would leave the folder writable by
    // its group. The first run would then be refused before the case had spoiled anything.
    ASSERT_EQ(::chmod(above.c_str(), 0700), 0);
    ResetFolder();
    ASSERT_EQ(vellicor({"--rename", folder_.Path()}).outcome.exit_code, 0);
    ASSERT_EQ(vellicor({"--undo"}).outcome.exit_code, 0);
    c.spoil();

    const ProgramRun rename = vellicor({"--rename", folder_.Path()});
    EXPECT_EQ(rename.outcome.exit_code, 0) << rename.err;
    EXPECT_EQ(FolderNames(folder_.Path()), Renamed());
    const ProgramRun undo = vellicor({"--undo"});
    if (c.why == nullptr) {
      // The exact text shows that no warning came before the summary, so this run was journaled
      // and the undo could bring the files back.
      EXPECT_EQ(rename.err, "2 Files Renamed.\n");
      EXPECT_EQ(undo.outcome.exit_code, 0) << undo.err;
      EXPECT_EQ(FolderNames(folder_.Path()), Original());
      continue;
    }
    // The message names the folder at fault, the one above, and not the journal folder, whose own
    // mode and owner are unchanged.
    EXPECT_EQ(rename.err, "This run cannot be undone: the folder " + above + " " + c.why +
                              ".\n2 Files Renamed.\n");
    EXPECT_EQ(FolderNames(journals), (Texts{"00000001.run", "00000001.undo"}));
    EXPECT_EQ(undo.outcome.exit_code, 1);
    EXPECT_EQ(undo.err, "vellicor: " + above + " " + c.why + "; nothing was undone\n");
    const ProgramRun history = vellicor({"--history"});
    EXPECT_EQ(history.outcome.exit_code, 1);
    EXPECT_EQ(history.err, "vellicor: " + above + " " + c.why + "\n");
    ::chown(above.c_str(), ::geteuid(), kKeepGroup);
  }
}

// Here the journal folder is in order and only the file is spoiled. The run is not undone
// beforehand, so the spoiled journal is the very one that --undo has to read.
TEST_F(JournalProgramTest, AJournalFileOthersMayChangeIsRefusedAndNothingMoves) {
  const struct {
    const char* what;
    std::function<void(const std::string& file)> spoil;
    bool needs_root;
    const char* why;
  } cases[] = {
      {"writable by everyone", [](const std::string& f) { ::chmod(f.c_str(), 0666); }, false,
       "is writable by other users"},
      {"another user's",
       [](const std::string& f) { ASSERT_EQ(::chown(f.c_str(), kNobody, kKeepGroup), 0); }, true,
       "belongs to another user"},
      {"a link to a journal",
       [](const std::string& f) {
         // The content stays whole behind the link, so the refusal comes from the kind of file and
         // not from anything written in it.
         std::filesystem::rename(f, f + ".kept");
         std::filesystem::create_symlink(f + ".kept", f);
       },
       false, "is not a regular file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.needs_root && ::geteuid() != 0) {
      std::printf("[ SKIPPED  ] %s: giving a file away needs root\n", c.what);
      continue;
    }
    std::filesystem::remove_all(Journals());
    ASSERT_EQ(Rename().outcome.exit_code, 0);
    c.spoil(Journal("00000001.run"));

    const ProgramRun undo = Vellicor({"--undo"});
    EXPECT_EQ(undo.outcome.exit_code, 1);
    EXPECT_EQ(undo.err,
              "vellicor: " + Journal("00000001.run") + " " + c.why + "; nothing was undone\n");
    // Nothing may be moved on the word of a refused journal, so the files keep the names the run
    // gave them.
    EXPECT_EQ(FolderNames(folder_.Path()), Renamed());
    const ProgramRun history = Vellicor({"--history"});
    EXPECT_EQ(history.outcome.exit_code, 1);
    EXPECT_EQ(history.err, "vellicor: " + Journal("00000001.run") + " " + c.why + "\n");

    ResetFolder();
  }
}

// A run's journal gets its name only once its plan is whole and synced, so a plan cut short
// under that name is damage, never what a crash leaves.
TEST_F(JournalProgramTest, ARunJournalCutShortInsideItsPlanIsRefusedAndStaysUndoable) {
  ASSERT_EQ(Rename().outcome.exit_code, 0);
  const std::string path = Journal("00000001.run");
  const std::string whole = testing::ReadFile(path);
  // line_ends[i] is the offset just past line i + 1, which is where line i + 2 begins. Cutting the
  // text to line_ends[0] thus keeps exactly the first line.
  std::vector<std::size_t> line_ends;
  for (std::size_t at = whole.find('\n'); at != std::string::npos; at = whole.find('\n', at + 1)) {
    line_ends.push_back(at + 1);
  }
  // header, two entries (each with its birth time where the file system keeps one), planned,
  // two marks, done
  ASSERT_TRUE(line_ends.size() == 7U || line_ends.size() == 9U) << whole;
  const struct {
    const char* what;
    std::size_t length;
    int line;
  } cuts[] = {
      {"inside its first line", line_ends[0] / 2, 1},
      {"to its first line", line_ends[0], 2},
      {"inside an entry", line_ends[1] + 10, 3},
      {"before the end of its plan", line_ends[2], 4},
  };
  for (const auto& cut : cuts) {
    SCOPED_TRACE(cut.what);
    // Mode 0600 keeps the file clear of the check on who may write to it, so the cut is the only
    // thing left to refuse.
    testing::WriteFile(path, whole.substr(0, cut.length), 0600);
    const std::string said =
        "vellicor: " + path + ":" + std::to_string(cut.line) + ": the plan is cut short";

    const ProgramRun undo = Vellicor({"--undo"});
    EXPECT_EQ(undo.outcome.exit_code, 1);
    EXPECT_EQ(undo.out, "");
    EXPECT_EQ(undo.err, said + "; nothing was undone\n");
    EXPECT_EQ(FolderNames(folder_.Path()), Renamed());
    const ProgramRun history = Vellicor({"--history"});
    EXPECT_EQ(history.outcome.exit_code, 1);
    EXPECT_EQ(history.err, said + "\n");
  }
  // With the full text back, the undo must restore both files, which it could not do had one of
  // the refused attempts recorded anything as undone.
  testing::WriteFile(path, whole, 0600);
  const ProgramRun undo = Vellicor({"--undo"});
  EXPECT_EQ(undo.out, "2 Files Restored.\n") << "a refused undo marked the run undone";
  EXPECT_EQ(FolderNames(folder_.Path()), Original());
}

// An undo does not overwrite a file that has taken an old name. It restores what it can, exits
// with 1 and remembers the rest, so that a later undo handles only what is left.
TEST_F(JournalProgramTest, AnUndoThatLeftFilesBehindIsCompletedByTheNext) {
  ASSERT_EQ(Rename().outcome.exit_code, 0);
  testing::WriteFile(folder_ / "a.it", "in the way for a while");

  const ProgramRun first = Vellicor({"--undo"});
  EXPECT_EQ(first.outcome.exit_code, 1);
  // The / binds tighter than +, so each folder_ / "name" is a finished path before it is joined to
  // the text around it.
  EXPECT_EQ(first.out, "Error Converting " + folder_ / "Alpha.IT" + " InTo " + folder_ / "a.it" +
                           "\n1 Files Restored.\n");
  EXPECT_TRUE(Contains(Vellicor({"--history"}).out, "partly undone (1 left)  2 files moved"))
      << Vellicor({"--history"}).out;

  std::filesystem::remove(folder_ / "a.it");
  const ProgramRun second = Vellicor({"--undo"});
  EXPECT_EQ(second.outcome.exit_code, 0) << second.err;
  // Only Alpha.IT was left; b.it came back the first time and must be neither counted nor moved
  // again.
  EXPECT_EQ(second.out, "1 Files Restored.\n");
  EXPECT_EQ(FolderNames(folder_.Path()), Original());
  EXPECT_TRUE(Contains(Vellicor({"--history"}).out, "undone            2 files moved"));
  EXPECT_TRUE(Contains(Vellicor({"--undo"}).err, "nothing to undo"));
}

// Opening a FIFO for reading normally blocks until somebody opens it for writing, so a program
// that opened every journal by name would hang here until the time limit.
TEST_F(JournalProgramTest, AFifoAmongTheJournalsIsRefusedAtOnce) {
  // Where a run writes its plan before it is named, and among the old runs it cleans away.
  std::filesystem::create_directories(Journals());
  ASSERT_EQ(::mkfifo(Journal(".vellicor-0123456789abcdef.tmp").c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo(Journal("00000001.run").c_str(), 0600), 0);
  // Runs 2 to 52 make the FIFO under number 1 the oldest of 52, which puts it in the way of the
  // cleaning.
  for (int run = 2; run <= 52; ++run) testing::WriteFile(Journal(RunName(run)), "", 0600);
  const ProgramRun rename = Rename();
  EXPECT_TRUE(rename.outcome.exited) << rename.outcome.Describe();
  EXPECT_EQ(rename.outcome.exit_code, 0) << rename.err;
  EXPECT_EQ(FolderNames(folder_.Path()), Renamed());

  std::filesystem::remove_all(Journals());
  // With no journals there is nothing to undo, which also counts as failure. The files still carry
  // their new names, hence the reset that follows.
  ASSERT_EQ(Vellicor({"--undo"}).outcome.exit_code, 1);
  ResetFolder();
  ASSERT_EQ(Rename().outcome.exit_code, 0);
  // Number 2 is newer than the real run 1, so --undo meets the FIFO first.
  ASSERT_EQ(::mkfifo(Journal("00000002.run").c_str(), 0600), 0);
  const std::string said = "vellicor: " + Journal("00000002.run") + " is not a regular file";
  for (const char* command : {"--undo", "--history"}) {
    SCOPED_TRACE(command);
    const ProgramRun run = Vellicor({command});
    EXPECT_TRUE(run.outcome.exited) << run.outcome.Describe();
    EXPECT_EQ(run.outcome.exit_code, 1);
    EXPECT_TRUE(Contains(run.err, said)) << run.err;
  }
  // The older run 1 is sound, yet it is not undone in place of the newest one: an undo stops at a
  // journal it cannot accept and does not pass over it.
  EXPECT_EQ(FolderNames(folder_.Path()), Renamed());
}

TEST_F(JournalProgramTest, AJournalTooLargeToBeOursIsRefusedInOneLineAndNothingElseStops) {
  ASSERT_EQ(Rename().outcome.exit_code, 0);
  ASSERT_EQ(Vellicor({"--undo"}).outcome.exit_code, 0);
  // 100 GB that take no room: a sparse file.
  testing::WriteFile(Journal("00000002.run"), "", 0600);
  // Starting from off_t makes the shift happen in that type; 100 << 30 is 107374182400, more than
  // a 32-bit int can hold.
  ASSERT_EQ(::truncate(Journal("00000002.run").c_str(), off_t{100} << 30), 0);
  const std::string said =
      "vellicor: " + Journal("00000002.run") + ": cannot be read (File too large)";

  const ProgramRun history = Vellicor({"--history"});
  EXPECT_TRUE(history.outcome.exited) << history.outcome.Describe();
  EXPECT_EQ(history.err, said + "\n");
  // One unreadable journal does not hide the others: run 1 is still listed, with the error on the
  // other stream.
  EXPECT_TRUE(Contains(history.out, "undone")) << history.out;
  const ProgramRun undo = Vellicor({"--undo"});
  EXPECT_TRUE(undo.outcome.exited) << undo.outcome.Describe();
  EXPECT_EQ(undo.outcome.exit_code, 1);
  EXPECT_EQ(undo.err, said + "; nothing was undone\n");
  const ProgramRun rename = Rename();
  EXPECT_TRUE(rename.outcome.exited) << rename.outcome.Describe();
  EXPECT_EQ(rename.outcome.exit_code, 0) << rename.err;
  EXPECT_EQ(rename.err, "2 Files Renamed.\n");
  EXPECT_EQ(FolderNames(folder_.Path()), Renamed());
  // The oversized file keeps number 2, so the new run has to take 3.
  EXPECT_TRUE(std::filesystem::exists(Journal("00000003.run")));
}

// A stray file under a journal's name, of any content, must not use the numbers up: only a
// file that begins with our header counts when a run's number is chosen.
TEST_F(JournalProgramTest, AStrayFileUnderAJournalsNameLeavesTheNextRunsJournalWhole) {
  // In the first three cases the stray number is ignored and the run after 1 takes 2. In the last
  // the stray file holds the name 00000002.run itself, so the run moves on to 3 and does not
  // replace it. The content "vellicor" is merely the beginning of the real header, which is not
  // enough to count.
  const struct {
    const char* name;
    const char* content;
    const char* next_run;
  } cases[] = {
      {"99999999.run", "", "00000002.run"},
      {"99999999.run", "whatever\n", "00000002.run"},
      {"99999999.undo", "vellicor", "00000002.run"},
      {"00000002.run", "not ours", "00000003.run"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " holding \"" + c.content + "\"");
    std::filesystem::remove_all(Journals());
    ResetFolder();
    ASSERT_EQ(Rename().outcome.exit_code, 0);
    ASSERT_EQ(Vellicor({"--undo"}).outcome.exit_code, 0);
    testing::WriteFile(Journal(c.name), c.content, 0600);

    const ProgramRun rename = Rename();
    EXPECT_EQ(rename.outcome.exit_code, 0);
    EXPECT_EQ(rename.err, "2 Files Renamed.\n");
    EXPECT_EQ(FolderNames(folder_.Path()), Renamed());
    // Both entries can be read back, so the journal was written whole under the expected name and
    // not mixed with the stray file.
    EXPECT_EQ(testing::ReadJournalFile(Journal(c.next_run)).entries.size(), 2U);
  }
}

// Numbers have eight digits, so after 99999999 they begin again at 1. Age can then no longer be
// told by comparing numbers, and --history and --undo must still treat run 1 as the newest.
TEST_F(JournalProgramTest, AfterRun99999999TheNextTakesNumber1AndIsTheNewest) {
  std::filesystem::create_directories(Journals());
  // An undo of ours whose run is gone: the next run takes the number after it.
  testing::WriteFile(Journal("99999997.undo"), std::string(kJournalMagic) + '\t', 0600);
  for (int run = 0; run < 2; ++run) {
    ASSERT_EQ(Rename().outcome.exit_code, 0);
    ASSERT_EQ(Vellicor({"--undo"}).out, "2 Files Restored.\n");
  }
  ASSERT_EQ(Rename().outcome.exit_code, 0);
  // The planted 99999997.undo is gone as well: the runs cleared away an undo that had no run
  // beside it.
  EXPECT_EQ(FolderNames(Journals()), (Texts{"00000001.run", "99999998.run", "99999998.undo",
                                            "99999999.run", "99999999.undo"}));

  Texts numbers_and_states;
  std::istringstream history(Vellicor({"--history"}).out);
  for (std::string line; std::getline(history, line);) {
    std::istringstream fields(line);
    std::string number, date, time, state;
    // Fields are split at white space, so only the first word of the state is kept, and date and
    // time are read just to get past them.
    fields >> number >> date >> time >> state;
    numbers_and_states.push_back(number + " " + state);
  }
  // Oldest first, with the wrapped run last, although its number is the smallest.
  EXPECT_EQ(numbers_and_states, (Texts{"99999998 undone", "99999999 undone", "1 ended"}));
  EXPECT_EQ(Vellicor({"--undo"}).out, "2 Files Restored.\n");
  EXPECT_EQ(FolderNames(folder_.Path()), Original());
  EXPECT_EQ(Vellicor({"--undo"}).err, "vellicor: nothing to undo: every run recorded in " +
                                          Journals() + " is undone already\n");
}

// The two runs work on different folders, so the order in which the names come back shows which
// run was taken for the newest.
TEST_F(JournalProgramTest, NamesOutsideTheJournalsRangeAreNotJournals) {
  testing::TempFolder later;
  fixtures::WriteModule(later / "c.it", "Gamma");
  ASSERT_EQ(Rename().outcome.exit_code, 0);
  // The number is 2^64 - 1, to which adding one in 64 unsigned bits gives 0. Were it taken for a
  // journal, it could upset both the choice of the next number and the order of the runs.
  testing::WriteFile(Journal("18446744073709551615.undo"), "", 0600);
  ASSERT_EQ(Vellicor({"--rename", later.Path()}).outcome.exit_code, 0);

  const ProgramRun undo = Vellicor({"--undo"});
  EXPECT_EQ(undo.out, "1 Files Restored.\n") << undo.err;
  EXPECT_EQ(FolderNames(later.Path()), Texts{"c.it"}) << "the newest run comes back first";
  EXPECT_EQ(FolderNames(folder_.Path()), Renamed());
  EXPECT_EQ(Vellicor({"--undo"}).out, "2 Files Restored.\n");
  EXPECT_EQ(FolderNames(folder_.Path()), Original());
}

// A change of name through the hidden name, on a file system without a no-replace rename,
// killed on its way back: the module under the hidden name, an empty placeholder under its own.
TEST_F(JournalProgramTest, UndoFinishesTheWayBackOfAChangeOfNameKilledHalfWay) {
  // Either command must repair the interrupted move. --undo ends with the old names, while
  // --rename repairs and then renames as usual, so it ends with the new ones.
  for (const char* command : {"--undo", "--rename"}) {
    SCOPED_TRACE(command);
    ResetFolder();
    std::filesystem::remove_all(Journals());
    std::filesystem::create_directories(Journals());
    const Timestamp started = Now();
    const std::string hidden = folder_ / TemporaryNameFor("Beta.IT");
    std::filesystem::rename(folder_ / "b.it", hidden);
    testing::WriteFile(folder_ / "b.it", "", 0600);
    std::string plan;
    AppendRunHeader(plan, started);
    // The identity is taken from the hidden name, because b.it is by now the empty placeholder, a
    // different file. It is what ties the hidden module to this entry.
    AppendEntry(plan, 0, testing::IdentityOf(hidden), folder_ / "b.it", folder_ / "Beta.IT");
    AppendPlanned(plan, 1);
    // The plan is complete but has neither marks nor a closing line, as when a run is killed after
    // planning. Sealing needs the journal's name because the checksums depend on it.
    testing::WriteFile(Journal("00000001.run"), SealedJournal(plan, "00000001.run"), 0600);

    const bool undo = std::string(command) == "--undo";
    const ProgramRun run = undo ? Vellicor({command}) : Rename();
    EXPECT_EQ(run.outcome.exit_code, 0) << run.err;
    const Texts expected = undo ? Original() : Renamed();
    EXPECT_EQ(FolderNames(folder_.Path()), expected) << "the module stayed hidden";
  }
}

// What a run killed on a file system without a no-replace rename leaves: the placeholder that
// claims the new name, empty, while the file is still under its old one.
TEST_F(JournalProgramTest, TheNextRunClearsThePlaceholderThatAKilledRunLeft) {
  std::filesystem::create_directories(Journals());
  const Timestamp started = Now();
  // No module here has this title, so a placeholder left behind would show up as a third name in
  // the folder.
  const std::string placeholder = folder_ / "Song 0120.IT";
  testing::WriteFile(placeholder, "", 0600);
  std::string plan;
  AppendRunHeader(plan, started);
  // The identity belongs to the module still at b.it, which shows that the move never took place
  // and that the empty file at the new name is only a claim on it.
  AppendEntry(plan, 0, testing::IdentityOf(folder_ / "b.it"), folder_ / "b.it", placeholder);
  AppendPlanned(plan, 1);
  testing::WriteFile(Journal("00000001.run"), SealedJournal(plan, "00000001.run"), 0600);

  const ProgramRun rename = Rename();
  EXPECT_EQ(rename.outcome.exit_code, 0) << rename.err;
  EXPECT_EQ(FolderNames(folder_.Path()), Renamed());
}

// Each line's checksum binds it to its journal and its place: a line taken from another run's
// journal, which once read as a line of this run, is damage, and nothing is moved.
TEST_F(JournalProgramTest, ALineSplicedFromAnotherRunsJournalIsRefusedAndNothingMoves) {
  // The other folder is renamed first and becomes run 1, so the spliced journal is run 2, the
  // newest and the one that --undo turns to.
  testing::TempFolder other;
  fixtures::WriteModule(other / "g1.it", "Gee One");
  ASSERT_EQ(Vellicor({"--rename", other.Path()}).outcome.exit_code, 0);
  ASSERT_EQ(Rename().outcome.exit_code, 0);
  // Gives the offset and length of a line counted from 1, newline included, so that replacing one
  // line with another keeps the line structure.
  const auto line = [](const std::string& text, int number) {
    std::size_t start = 0;
    for (int i = 1; i < number; ++i) start = text.find('\n', start) + 1;
    return std::pair{start, text.find('\n', start) + 1 - start};
  };
  const std::string first = testing::ReadFile(Journal("00000001.run"));
  std::string second = testing::ReadFile(Journal("00000002.run"));
  const auto [from, from_length] = line(first, 2);
  const auto [at, length] = line(second, 2);
  second.replace(at, length, first.substr(from, from_length));
  testing::WriteFile(Journal("00000002.run"), second, 0600);

  const ProgramRun undo = Vellicor({"--undo"});
  EXPECT_EQ(undo.outcome.exit_code, 1);
  EXPECT_EQ(undo.out, "");
  EXPECT_EQ(undo.err, "vellicor: " + Journal("00000002.run") +
                          ":2: the checksum does not match; nothing was undone\n");
  EXPECT_EQ(FolderNames(other.Path()), Texts{"Gee One.IT"});
  EXPECT_EQ(FolderNames(folder_.Path()), Renamed());
}

// Journals that the first released version wrote, each line checksummed alone, stay undoable,
// and an undo of that version that left a file behind is taken up in its own version.
TEST_F(JournalProgramTest, JournalsOfTheFirstVersionAreStillUndoneAndTakenUp) {
  const auto as_first_version = [this](const std::string& name) {
    // The type is qualified because the fixture's own Journal() hides the name inside this class.
    vellicor::Journal journal = testing::ReadJournalFile(Journal(name));
    journal.chained = false;
    const std::string written = WriteJournal(journal, name);
    ASSERT_TRUE(written.starts_with("vellicor-journal\t1\t")) << written;
    testing::WriteFile(Journal(name), written, 0600);
  };
  ASSERT_EQ(Rename().outcome.exit_code, 0);
  // The journal is rewritten before the undo runs, so the undo has to work from the old format
  // from the start.
  as_first_version("00000001.run");
  testing::WriteFile(folder_ / "a.it", "in the way for a while");
  const ProgramRun first = Vellicor({"--undo"});
  EXPECT_EQ(first.outcome.exit_code, 1) << first.err;
  EXPECT_EQ(first.out, "Error Converting " + folder_ / "Alpha.IT" + " InTo " + folder_ / "a.it" +
                           "\n1 Files Restored.\n");
  // The unfinished undo is put into the old format as well, so the next undo has to continue a
  // file whose lines are not chained.
  as_first_version("00000001.undo");

  std::filesystem::remove(folder_ / "a.it");
  const ProgramRun second = Vellicor({"--undo"});
  EXPECT_EQ(second.outcome.exit_code, 0) << second.err;
  EXPECT_EQ(second.out, "1 Files Restored.\n");
  EXPECT_EQ(FolderNames(folder_.Path()), Original());
  const vellicor::Journal undo = testing::ReadJournalFile(Journal("00000001.undo"));
  // Continuing must not switch formats within one file: the journal is still unchained, and its
  // count of two covers the file restored by each of the undos.
  EXPECT_FALSE(undo.chained);
  EXPECT_EQ(undo.done, 2U);
  EXPECT_TRUE(Contains(Vellicor({"--history"}).out, "undone            2 files moved"));
}

}  // namespace
}  // namespace vellicor
