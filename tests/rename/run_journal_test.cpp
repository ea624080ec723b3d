// Rename All Files with its journal: what the journal holds, and a journal
// that cannot be written, which must never change the run.
#include "rename/journal/run_journal.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <string_view>
#include <thread>
#include <utility>

#include "rename/base/errors.h"
#include "rename/files/posix_file_services.h"
#include "rename/job/in_memory_job.h"
#include "rename/journal/journal_names.h"
#include "tests/rename/correction_phase.h"
#include "tests/rename/forwarding_job.h"
#include "tests/rename/journal_files.h"
#include "tests/rename/moving_files.h"
#include "tests/rename/scripted_calls.h"
#include "tests/support/file_tree.h"
#include "tests/support/temp_folder.h"

namespace vellicor {
namespace {

using Rows = std::vector<std::string>;
using testing::EnterCorrectionPhase;
using testing::Exists;
using testing::FolderNames;
using testing::IdentityOf;
using testing::ModeOf;
using testing::ReadFile;
using testing::ReadJournalFile;
using testing::WriteFile;

// Keeps the journals in a temporary folder apart from the module files, so that listing one never
// shows the other. The scripted calls are declared before the journal folder because its
// initializer uses them, and members are built in order of declaration.
class RunJournalTest : public ::testing::Test {
 protected:
  testing::TempFolder folder;
  testing::TempFolder state;
  testing::ScriptedCalls calls;
  JournalFolder journals{calls, state / "vellicor"};

  std::string At(const std::string& name) const { return folder / name; }
  // Journal files are named by run number, and a test that makes a single run finds it under 1.
  std::string JournalPath(std::uint64_t run = 1) const {
    return journals.path + "/" + RunFileName(run);
  }

  void MakeFiles(const Rows& names) {
    for (const auto& name : names) WriteFile(At(name), "content of " + name);
  }

  // Runs Rename All Files over the rows (names in the test's folder).
  Rows Run(const Rows& sources, const Rows& new_names, const JournalFolder* into) {
    Rows source_paths, new_paths;
    for (const auto& name : sources) source_paths.push_back(At(name));
    for (const auto& name : new_names) new_paths.push_back(At(name));
    // The moves go through the system's file services while the journal goes through the scripted
    // calls, so a failure scripted by a test hits the journal and not the moves.
    InMemoryJob job(SystemFileServices(), into);
    EnterCorrectionPhase(job, source_paths, new_paths);
    (void)RenameAll(job);  // the notices tell the same
    return job.Notices();
  }

  std::string ErrorText(const std::string& from, const std::string& to) const {
    return "Error Converting " + At(from) + " InTo " + At(to);
  }
};

TEST_F(RunJournalTest, ThePlanHoldsEachMoveToTryAndTheMarksTheMovesMade) {
  MakeFiles({"a.it", "b.it", "c.it", "e.it"});
  // Identities are taken before the run, while the files still have the names they are looked up
  // by.
  const FileIdentity a = IdentityOf(At("a.it"));
  const FileIdentity c = IdentityOf(At("c.it"));
  const FileIdentity e = IdentityOf(At("e.it"));
  // The five rows cover each outcome: a.it and e.it move, b.it keeps its name, c.it is to go into
  // a folder that does not exist, and d.it was never made.
  const Rows notices = Run({"a.it", "b.it", "c.it", "d.it", "e.it"},
                           {"A.IT", "b.it", "missing/C.IT", "D.IT", "E.IT"}, &journals);

  // The run itself is as without a journal.
  EXPECT_EQ(notices, (Rows{ErrorText("c.it", "missing/C.IT"), ErrorText("d.it", "D.IT"),
                           "2 Files Renamed."}));
  EXPECT_EQ(FolderNames(folder.Path()), (Rows{"A.IT", "E.IT", "b.it", "c.it"}));

  EXPECT_EQ(FolderNames(journals.path), Rows{RunFileName(1)});
  // Folder and journal are open to their owner alone, since the journal holds the user's paths.
  EXPECT_EQ(ModeOf(journals.path), 0700u);
  EXPECT_EQ(ModeOf(JournalPath()), 0600u);

  const Journal journal = ReadJournalFile(JournalPath());
  EXPECT_EQ(journal.kind, JournalKind::kRun);
  // The row passed over is not in the plan; the source that was gone has no identity.
  const std::vector<JournalEntry> plan = {{a, At("a.it"), At("A.IT")},
                                          {c, At("c.it"), At("missing/C.IT")},
                                          {std::nullopt, At("d.it"), At("D.IT")},
                                          {e, At("e.it"), At("E.IT")}};
  EXPECT_EQ(journal.entries, plan);
  EXPECT_TRUE(journal.planned);
  // Marks count places in the plan, not rows of the window. The row for b.it is not in the plan,
  // so e.it, row 4 in the lists, is entry 3.
  EXPECT_EQ(journal.marks, (std::vector<std::size_t>{0, 3}));
  // The closing record holds the number of files moved, as the last notice does.
  EXPECT_EQ(journal.done, 2u);
  // The part read as whole is as long as the file, so no broken record trails it.
  EXPECT_EQ(journal.whole_length, ReadFile(JournalPath()).size());
}

TEST_F(RunJournalTest, ARunThatMovesNothingLeavesNoJournal) {
  MakeFiles({"a.it"});
  EXPECT_EQ(Run({"a.it"}, {"a.it"}, &journals), Rows{"0 Files Renamed."});
  // Not even the journal folder is made when there is no move to plan.
  EXPECT_FALSE(Exists(journals.path));
}

TEST_F(RunJournalTest, ARowThatCannotBeReadEndsTheRunWithItsJournalClosed) {
  MakeFiles({"a.it"});
  InMemoryJob job(SystemFileServices(), &journals);
  // Two new names against one source: the second row cannot be read, and the run ends by an
  // exception.
  EnterCorrectionPhase(job, {At("a.it")}, {At("A.IT"), At("B.IT")});
  EXPECT_THROW(static_cast<void>(RenameAll(job)), RowIndexError);
  const Journal journal = ReadJournalFile(JournalPath());
  // The plan holds the one row that could be read. Its mark and the closing count are there
  // although the run threw, so the journal tells exactly what was moved.
  EXPECT_EQ(journal.entries.size(), 1u);
  EXPECT_EQ(journal.marks, std::vector<std::size_t>{0});
  EXPECT_EQ(journal.done, 1u);
}

TEST_F(RunJournalTest, AJournalThatCannotBeWrittenLeavesTheRunAsItWasWithOneNotice) {
  // Each case breaks one step of making the journal through arrange and names the reason the user
  // is to be told. The run's own outcome is expected to be the same in every case.
  struct Case {
    const char* what;
    std::function<void()> arrange;
    std::string reason;  // after "This run cannot be undone: "
  };
  // Built before any case runs, since some of them change the journal path.
  const std::string in_folder = " in " + journals.path;
  const Case cases[] = {
      {"no home", [&] { journals.path.clear(); }, "there is no home folder to keep its journal in"},
      {"a file where the folder should be",
       [&] {
         // A plain file stands where a parent folder is needed, so the path cannot be used by
         // anyone, whatever their rights.
         WriteFile(state / "file", "");
         journals.path = state / "file/vellicor";
       },
       "the folder " + state / "file/vellicor" + " cannot be used (Not a directory)"},
      {"the journal cannot be made",
       [&] {
         // Refuses both ways of making a file, named and unnamed. O_TMPFILE includes the bit of
         // O_DIRECTORY, so the whole mask is compared; testing for any common bit would also
         // refuse the opening of folders.
         calls.openat = [&](int dir, const char* name, int flags, mode_t mode) {
           if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
             return testing::Fail(EACCES);
           }
           return calls.real().Openat(dir, name, flags, mode);
         };
       },
       "no journal can be made" + in_folder + " (Permission denied)"},
      {"the disk fills up while the plan is written",
       [&] {
         // Larger writes go through by half and small ones fail, as on a disk that is filling up.
         // If the rest is tried again each time, 100 bytes go as 50, 25, 12 and 6, and the last 7
         // get ENOSPC, so part of the plan is already written when the error comes.
         calls.write = [&](int fd, const void* from, size_t size) -> ssize_t {
           if (size > 8) return calls.real().Write(fd, from, size / 2);
           errno = ENOSPC;
           return -1;
         };
       },
       "its journal cannot be written" + in_folder + " (No space left on device)"},
      {"the plan cannot be synced", [&] { calls.fsync = [](int) { return testing::Fail(EIO); }; },
       "its journal cannot be written" + in_folder + " (Input/output error)"},
      // Unlocked, the journal would let an undo take the run while it goes on.
      {"the plan cannot be locked against an undo",
       [&] {
         // Only the shared lock fails; other lock operations reach the system, so the case fails
         // at this one step.
         calls.flock = [&](int fd, int operation) {
           if (operation == LOCK_SH) return testing::Fail(ENOLCK);
           return calls.real().Flock(fd, operation);
         };
       },
       "its journal cannot be written" + in_folder + " (No locks available)"},
      {"a folder that others may read cannot be made private",
       [&] {
         // The folder is made beforehand with rights for others, which the run would have to take
         // away. The mode is set by chmod because the one given at creation is cut by the umask.
         std::filesystem::create_directories(journals.path);
         ::chmod(journals.path.c_str(), 0755);
         calls.fchmod = [](int, mode_t) { return testing::Fail(EROFS); };
       },
       "the folder " + journals.path + " cannot be used (Read-only file system)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(folder.Path());
    std::filesystem::create_directory(folder.Path());
    // The path and the hooks are put back before arrange runs, so that each case meets its own
    // failure and none left by the case before.
    journals.path = state / "vellicor";
    std::filesystem::remove_all(journals.path);
    calls.openat = nullptr;
    calls.write = nullptr;
    calls.fsync = nullptr;
    calls.flock = nullptr;
    calls.fchmod = nullptr;
    MakeFiles({"a.it", "b.it"});
    c.arrange();
    // One row moves, one keeps its name and one has no source. The notice about the journal comes
    // first, once, and the rows then go as they would without a journal.
    EXPECT_EQ(Run({"a.it", "b.it", "c.it"}, {"A.IT", "b.it", "C.IT"}, &journals),
              (Rows{"This run cannot be undone: " + c.reason + ".", ErrorText("c.it", "C.IT"),
                    "1 Files Renamed."}));
    EXPECT_EQ(FolderNames(folder.Path()), (Rows{"A.IT", "b.it"}));
    // In some cases the folder is never made. Where it exists it must be empty, or a later undo
    // could come upon half a plan.
    if (Exists(state / "vellicor")) {
      EXPECT_EQ(FolderNames(state / "vellicor"), Rows{}) << "a plan cut short was left";
    }
  }
}

// Stands for the notice box: the run waits in it until the user closes it.
class WaitingJob final : public testing::ForwardingJob {
 public:
  WaitingJob(InMemoryJob& job, std::function<void()> while_open)
      : ForwardingJob(job), while_open_(std::move(while_open)) {}
  void ShowNotice(const UserText& text) override {
    // The callback runs before the notice is handed on, so during the first box the wrapped job's
    // list is still empty.
    while_open_();
    ForwardingJob::ShowNotice(text);
  }

 private:
  std::function<void()> while_open_;
};

TEST_F(RunJournalTest, MarksReachTheDiskWhileTheRunWaitsForANotice) {
  MakeFiles({"a.it", "b.it"});
  InMemoryJob job(SystemFileServices(), &journals);
  // The first row moves and the second fails, so the box opens when there is one mark to be
  // written.
  EnterCorrectionPhase(job, {At("a.it"), At("b.it")}, {At("A.IT"), At("missing/B.IT")});
  bool marked_while_open = false;
  WaitingJob waiting(job, [&] {
    // The closing count is a notice too, and by then the failure is in the list; without this
    // return the callback would run for it as well.
    if (job.Notices().size() > 0) return;  // only the first box waits
    // A user who takes a while to close the box; the mark must not wait for them.
    for (int tries = 0; tries < 200 && !marked_while_open; ++tries) {
      // Looks up to 200 times, 50 ms apart, which gives the mark about 10 seconds to reach the
      // file. The run itself stands still in this callback, so the mark has to be written without
      // its going on.
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      const Journal journal = ReadJournalFile(JournalPath());
      marked_while_open = journal.marks == std::vector<std::size_t>{0};
    }
  });
  EXPECT_EQ(RenameAll(waiting).moved, 1u);
  EXPECT_TRUE(marked_while_open);
  EXPECT_EQ(job.Notices().back(), "1 Files Renamed.");
}

TEST_F(RunJournalTest, EachRunHasItsOwnJournalAndTheOldestGo) {
  ASSERT_EQ(::mkdir(journals.path.c_str(), 0700), 0);
  std::string journal;
  AppendRunHeader(journal, Now());
  // Fills the folder with as many journals as are kept, each with just a header, so the next run
  // already has to drop one.
  for (std::uint64_t run = 1; run <= kKeptRuns; ++run) WriteFile(JournalPath(run), journal);
  MakeFiles({"a.it"});
  Run({"a.it"}, {"A.IT"}, &journals);
  // The second run takes the file back to its first name, so the two journals can be told apart by
  // their targets.
  Run({"A.IT"}, {"a.it"}, &journals);
  const Rows names = FolderNames(journals.path);
  EXPECT_EQ(names.size(), kKeptRuns);
  // Two runs were added, so runs 1 and 2 have gone and 3 is the oldest left. The newest have the
  // numbers kKeptRuns + 1 and kKeptRuns + 2.
  EXPECT_EQ(names.front(), RunFileName(3));
  EXPECT_EQ(ReadJournalFile(JournalPath(kKeptRuns + 1)).entries.front().to, At("A.IT"));
  EXPECT_EQ(ReadJournalFile(JournalPath(kKeptRuns + 2)).entries.front().to, At("a.it"));
}

TEST_F(RunJournalTest, RunsStartedTogetherEachGetAJournalOfTheirOwn) {
  MakeFiles({"a.it", "b.it"});
  // Another run that listed the folder at the same moment names its plan first, twice over.
  int taken = 0;
  const auto take_first = [&](const char* new_name) {
    // Only names ending in .run count as a plan being named. After two turns the hook stops, so
    // the run gets through with its third choice.
    if (taken < 2 && std::string_view(new_name).ends_with(".run")) {
      ++taken;
      // The file is really written, so the system call that follows finds the name in use.
      WriteFile(journals.path + "/" + new_name, "another run's plan");
    }
  };
  // The plan gets its name by a link where it was made unnamed, by a rename otherwise.
  calls.linkat = [&](int old_dir, const char* old_name, int new_dir, const char* new_name,
                     int flags) {
    take_first(new_name);
    return calls.real().Linkat(old_dir, old_name, new_dir, new_name, flags);
  };
  calls.renameat2 = [&](int old_dir, const char* old_name, int new_dir, const char* new_name,
                        unsigned flags) {
    take_first(new_name);
    return calls.real().Renameat2(old_dir, old_name, new_dir, new_name, flags);
  };
  EXPECT_EQ(Run({"a.it", "b.it"}, {"A.IT", "B.IT"}, &journals), Rows{"2 Files Renamed."});
  // Runs 1 and 2 belong to the other program, and this run took 3 without replacing them.
  EXPECT_EQ(FolderNames(journals.path), (Rows{RunFileName(1), RunFileName(2), RunFileName(3)}));
  EXPECT_EQ(ReadJournalFile(JournalPath(3)).marks, (std::vector<std::size_t>{0, 1}));
}

// The files of the plan, each moved as it was examined and where it was: what another program
// puts in a file's place between the plan and its move (another folder through a link, a link
// for the file, the file rewritten) is not moved, and is reported; a folder swapped once its
// move has begun, even between the check and the rename, cannot redirect the move. With the
// journal and without one (its folder unusable), alike.
TEST_F(RunJournalTest, AFileNoLongerAsPlannedIsNotMovedAndIsReported) {
  using Moves = std::vector<std::pair<std::string, std::string>>;
  // The first move of each pair is always a.it, which gives the swap a fixed moment; the second is
  // the one put to the test.
  const Moves in_mods = {{"mods/a.it", "mods/A.IT"}, {"mods/b.it", "mods/B.IT"}};
  const Moves into_dest = {{"mods/a.it", "mods/A.IT"}, {"mods/b.it", "dest/B.IT"}};
  const Moves from_dest = {{"mods/a.it", "mods/A.IT"}, {"dest/c.it", "dest/C.IT"}};
  // Moves the real folder aside and puts a link to "other" in its place. That folder has a b.it
  // and a c.it of its own, so a move that followed the path again would take or meet the wrong
  // files, and the listing of "other" would show it.
  const auto swap_for_other = [this](const std::string& name) {
    std::filesystem::rename(At(name), At(name + ".real"));
    std::filesystem::create_directory_symlink(At("other"), At(name));
  };
  const struct {
    const char* what;
    Moves moves;
    // The act comes just before the rename of `before`, or just after that of `after`.
    const char* before;
    const char* after;
    std::function<void()> act;
    std::vector<MoveFailure> failures;
    // Only the folders that matter to a case are listed; others are not checked.
    std::map<std::string, Rows> left;  // by folder; "other" is what the links lead to
  } cases[] = {
      {"the folder swapped for a link to another between the check and the move",
       in_mods,
       "b.it",
       "",
       [&] { swap_for_other("mods"); },
       {},
       {{"mods.real", {"A.IT", "B.IT"}}, {"other", {"b.it", "c.it"}}}},
      {"the folder swapped for a link to another while its files are moved",
       in_mods,
       "",
       "a.it",
       [&] { swap_for_other("mods"); },
       {},
       {{"mods.real", {"A.IT", "B.IT"}}, {"other", {"b.it", "c.it"}}}},
      {"the target folder swapped for a link before it is reached",
       into_dest,
       "",
       "a.it",
       [&] { swap_for_other("dest"); },
       {{At("mods/b.it"), At("dest/B.IT")}},
       {{"mods", {"A.IT", "b.it"}}, {"dest.real", {"c.it"}}, {"other", {"b.it", "c.it"}}}},
      {"the source folder swapped for a link before it is reached",
       from_dest,
       "",
       "a.it",
       [&] { swap_for_other("dest"); },
       {{At("dest/c.it"), At("dest/C.IT")}},
       {{"dest.real", {"c.it"}}, {"other", {"b.it", "c.it"}}}},
      {"the file replaced by a link",
       in_mods,
       "",
       "a.it",
       [&] {
         std::filesystem::remove(At("mods/b.it"));
         // The link leads to a file of the same name that exists, so a check that followed links
         // would find a regular file there.
         std::filesystem::create_symlink(At("other/b.it"), At("mods/b.it"));
       },
       {{At("mods/b.it"), At("mods/B.IT")}},
       {{"mods", {"A.IT", "b.it"}}, {"other", {"b.it", "c.it"}}}},
      {"the file rewritten",
       in_mods,
       "",
       "a.it",
       [&] { WriteFile(At("mods/b.it"), "new"); },
       {{At("mods/b.it"), At("mods/B.IT")}},
       {{"mods", {"A.IT", "b.it"}}}},
  };
  WriteFile(At("not-a-folder"), "");
  // Its parent is a plain file, so no journal can be made and the run goes on without one.
  const JournalFolder unusable{calls, At("not-a-folder") + "/vellicor"};
  for (const JournalFolder* into : std::vector<const JournalFolder*>{&journals, &unusable}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (into == &journals ? "" : ", without a journal"));
      for (const char* made : {"mods", "mods.real", "dest", "dest.real", "other"}) {
        // A folder may by now be a link to "other". remove_all takes away the link itself and does
        // not follow it.
        std::filesystem::remove_all(At(made));
      }
      for (const char* made : {"mods", "dest", "other"}) {
        std::filesystem::create_directory(At(made));
      }
      for (const char* file : {"mods/a.it", "mods/b.it", "dest/c.it", "other/b.it", "other/c.it"}) {
        WriteFile(At(file), std::string("module ") + file);
      }
      bool acted = false;
      // Set anew for each case, since it refers to this turn's case and flag.
      calls.renameat2 = [&](int old_dir, const char* old_name, int new_dir, const char* new_name,
                            unsigned flags) {
        std::string_view moving(old_name);  // a name in its folder, or a whole path
        // For a bare name rfind gives npos, and npos + 1 wraps to 0, so nothing is cut off. An
        // empty before or after matches no file, which leaves that moment unused.
        moving.remove_prefix(moving.rfind('/') + 1);
        if (!acted && moving == c.before) {
          // The flag is set before the act so that the swap happens once, whatever else is renamed
          // in the run.
          acted = true;
          c.act();
        }
        const int renamed = calls.real().Renameat2(old_dir, old_name, new_dir, new_name, flags);
        if (!acted && moving == c.after) {
          acted = true;
          c.act();
        }
        return renamed;
      };
      // Unlike in the fixture's Run, the moves too go through the scripted calls, as the hook has
      // to see their renames.
      PosixFileServices files(calls);
      InMemoryJob job(files, into);
      Rows sources, new_names;
      for (const auto& [from, to] : c.moves) {
        sources.push_back(At(from));
        new_names.push_back(At(to));
      }
      EnterCorrectionPhase(job, sources, new_names);
      const MoveReport report = RenameAll(job);
      // Without this a hook that was never reached would let the cases expecting no failure pass
      // with nothing tested.
      EXPECT_TRUE(acted);
      EXPECT_EQ(report.moved, c.moves.size() - c.failures.size());
      // The expected failures carry no system error: the row was turned down by the check on the
      // file or folder, not by a failed rename.
      EXPECT_EQ(report.failures, c.failures);
      for (const auto& [name, left] : c.left) EXPECT_EQ(FolderNames(At(name)), left) << name;
    }
  }
}

}  // namespace
}  // namespace vellicor
