// How a run's plan comes to its journal's name: what a run killed while naming it leaves, a
// run started while another one is making its plan, and the numbers once they have gone round.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "rename/files/owned_fd.h"
#include "rename/journal/journal_checksum.h"
#include "rename/journal/journal_names.h"
#include "rename/journal/run_history.h"
#include "tests/rename/run_files.h"
#include "tests/rename/scripted_calls.h"
#include "tests/support/child_process.h"
#include "tests/support/file_tree.h"

namespace vellicor {
namespace {

using Rows = std::vector<std::string>;
using testing::Fail;
using testing::FolderNames;
using testing::RunFiles;
using testing::ScriptedCalls;
using testing::UndoState;

// As on FAT through FUSE: no unnamed files, no rename flag, no hard links, so a plan is
// written under a hidden name and named over a placeholder.
void AsOnFat(ScriptedCalls& calls) {
  calls.openat = [&calls](int dir, const char* name, int flags, mode_t mode) {
    // O_TMPFILE shares a bit with O_DIRECTORY on Linux, so the full mask is compared. A test for a
    // nonzero result would also refuse the opening of folders.
    if ((flags & O_TMPFILE) == O_TMPFILE) return Fail(EOPNOTSUPP);
    return calls.real().Openat(dir, name, flags, mode);
  };
  // Plain renameat is left alone, since it is the one way left to give the plan its name.
  calls.renameat2 = [](int, const char*, int, const char*, unsigned) { return Fail(EINVAL); };
  calls.linkat = [](int, const char*, int, const char*, int) { return Fail(EPERM); };
}

TEST(JournalNamingTest, APlaceholderLeftByARunKilledWhileNamingItsPlanIsDebris) {
  ScriptedCalls calls;
  RunFiles files(calls);
  files.Make({"a.it", "b.it"});
  files.Run({"a.it"}, {"A.IT"});
  AsOnFat(calls);
  // The kill comes before the real rename, when the placeholder has the run's name and the plan
  // still has its hidden one. Other renames go through.
  calls.renameat = [&calls](int od, const char* o, int nd, const char* n) {
    if (std::string_view(n).ends_with(".run")) ::raise(SIGKILL);
    return calls.real().Renameat(od, o, nd, n);
  };
  // The run goes in a child process, so that the signal ends the child and leaves the test alive
  // to look at the folder.
  const auto died = testing::RunInChild([&] {
    files.Run({"b.it"}, {"B.IT"});
    return 0;
  });
  ASSERT_FALSE(died.exited) << died.Describe();
  const std::string placeholder = files.JournalPath(RunFileName(2));
  ASSERT_TRUE(std::filesystem::exists(placeholder));
  // An empty file shows that the plan had not yet taken the placeholder's place.
  ASSERT_EQ(std::filesystem::file_size(placeholder), 0U);
  // The parent holds the same hooks as the child did; left in place, the next rename to a run's
  // name would kill the test itself.
  calls = ScriptedCalls();

  // The newest run name is number 2, but the undo must pass over the empty file and take back run
  // 1.
  const auto undo = files.Undo();
  EXPECT_EQ(undo.state, UndoState::kUndone) << undo.why;
  EXPECT_EQ(undo.restored, 1U);
  EXPECT_EQ(FolderNames(files.Folder()), (Rows{"a.it", "b.it"}));
  EXPECT_EQ(files.Run({"b.it"}, {"B.IT"}), Rows{"1 Files Renamed."});
  // Number 2 is passed over, not reused, and by the end of this run both the placeholder and the
  // hidden plan have been cleared away.
  EXPECT_EQ(FolderNames(files.Journals().path),
            (Rows{RunFileName(1), UndoFileName(1), RunFileName(3)}))
      << "the placeholder and the killed run's hidden plan stay";
}

// Makes a complete run with a job of its own and returns its notices. The caller chooses the
// journal folder and, with it, the system calls the journal goes through.
std::vector<std::string> RunInto(const JournalFolder& journals, const std::string& from,
                                 const std::string& to) {
  InMemoryJob job(SystemFileServices(), &journals);
  testing::EnterCorrectionPhase(job, {from}, {to});
  (void)RenameAll(job);
  return job.Notices();
}

TEST(JournalNamingTest, ARunStartedWhileAnotherMakesItsPlanLeavesThatPlanAlone) {
  const struct {
    const char* what;
    std::function<void(ScriptedCalls&)> file_system;
  } cases[] = {
      {"unnamed files", [](ScriptedCalls&) {}},
      {"hidden names, as on FAT", AsOnFat},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedCalls calls;
    RunFiles files(calls);
    files.Make({"a.it", "b.it"});
    c.file_system(calls);
    // The other run starts, lists the folder and cleans it up between the moment this run
    // makes its plan and the moment it locks it; it takes the number this run's plan is
    // sealed for, which is then sealed anew for the next.
    std::vector<std::string> other;
    // Acts at the first shared lock on a regular file, which is this run's plan; locks on folders
    // pass through. Once the other run has left a notice the hook does nothing more.
    calls.flock = [&](int fd, int operation) {
      struct stat status {};
      if (other.empty() && operation == LOCK_SH && ::fstat(fd, &status) == 0 &&
          S_ISREG(status.st_mode)) {
        // The real calls are needed here. The list of notices is still empty while the other run
        // is at work, so a lock taken through the scripted calls would start yet another run,
        // without end.
        const JournalFolder beside{RealSystemCalls(), files.Journals().path};
        other = RunInto(beside, files.At("b.it"), files.At("B.IT"));
      }
      return calls.real().Flock(fd, operation);
    };
    EXPECT_EQ(files.Run({"a.it"}, {"A.IT"}), Rows{"1 Files Renamed."});
    EXPECT_EQ(other, Rows{"1 Files Renamed."});
    EXPECT_EQ(FolderNames(files.Journals().path), (Rows{RunFileName(1), RunFileName(2)}));
    calls = ScriptedCalls();
    // The first undo takes back the newer run and the second the older, which shows that both
    // journals are whole and neither plan overwrote the other.
    EXPECT_EQ(files.Undo().restored, 1U);
    EXPECT_EQ(files.Undo().restored, 1U);
    EXPECT_EQ(FolderNames(files.Folder()), (Rows{"a.it", "b.it"}));
  }
}

TEST(JournalNamingTest, NumbersGoRoundOldestFirst) {
  // The numbers are read as a circle, and the expected orders start after its widest gap. With 1,
  // 99999998 and 99999999 in use, the gap lies between 1 and 99999998, so 99999998 is the oldest
  // and 1 the newest.
  const struct {
    std::vector<std::uint64_t> in_use;
    std::vector<std::uint64_t> oldest_first;
  } cases[] = {
      {{8, 3, 7}, {3, 7, 8}},
      {{1, 99999998, 99999999}, {99999998, 99999999, 1}},
      {{2, 99999950, 5, 99999999}, {99999950, 99999999, 2, 5}},
      // A stray file far from the runs comes before them, not after.
      {{1, 2, 99999999}, {99999999, 1, 2}},
      // Spread evenly, by number.
      {{1, 50000000}, {1, 50000000}},
  };
  for (const auto& c : cases) {
    std::vector<std::uint64_t> sorted = c.in_use;
    RunOrder(c.in_use).Sort(sorted);
    EXPECT_EQ(sorted, c.oldest_first);
  }
}

// Runs at 99999998 and 99999999: the journal folder made to give out 99999998 next, by an undo
// of ours whose run is gone.
void RunAtTheLastTwoNumbers(RunFiles& files) {
  // No run has been made yet, so the folder may not exist when the undo's file is written into it.
  std::filesystem::create_directories(files.Journals().path);
  testing::WriteFile(files.JournalPath(UndoFileName(99999997)), std::string(kJournalMagic) + '\t',
                     0600);
  ASSERT_EQ(files.Run({"a.it"}, {"A.IT"}), Rows{"1 Files Renamed."});
  ASSERT_EQ(files.Run({"b.it"}, {"B.IT"}), Rows{"1 Files Renamed."});
  // The undo's file for 99999997 has done its work by now: it pushed the first run on to 99999998
  // and was then cleared away.
  ASSERT_EQ(FolderNames(files.Journals().path),
            (Rows{RunFileName(99999998), RunFileName(99999999)}));
}

std::vector<std::uint64_t> HistoryNumbers(const JournalFolder& journals) {
  std::vector<std::uint64_t> numbers;
  for (const RunSummary& run : ReadHistory(journals).runs) numbers.push_back(run.number);
  return numbers;
}

TEST(JournalNamingTest, AfterTheLastNumberARunTakesTheLowestFreeOneAndIsTheNewest) {
  const struct {
    const char* what;
    std::vector<std::pair<std::string, std::string>> in_the_way;  // name, content
    // The number the third run must take. A number counts as used when either its run name or its
    // undo name is there, so with an empty 1.run and a foreign 2.undo the answer is 3.
    std::uint64_t next;
  } cases[] = {
      {"nothing", {}, 1},
      {"a file not ours under a run's name", {{RunFileName(1), "not ours\n"}}, 2},
      {"a file not ours under an undo's name", {{UndoFileName(1), "not ours\n"}}, 2},
      {"an undo of ours whose run is gone",
       {{UndoFileName(1), std::string(kJournalMagic) + '\t'}},
       2},
      {"a placeholder, then an undo's name",
       {{RunFileName(1), ""}, {UndoFileName(2), "not ours\n"}},
       3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RunFiles files;
    files.Make({"a.it", "b.it", "c.it"});
    RunAtTheLastTwoNumbers(files);
    for (const auto& [name, content] : c.in_the_way) {
      testing::WriteFile(files.JournalPath(name), content, 0600);
    }

    EXPECT_EQ(files.Run({"c.it"}, {"C.IT"}), Rows{"1 Files Renamed."});
    // Oldest first, with the wrapped number at the end. The files put in the way do not show up as
    // runs.
    EXPECT_EQ(HistoryNumbers(files.Journals()),
              (std::vector<std::uint64_t>{99999998, 99999999, c.next}));
    const auto undo = files.Undo();
    EXPECT_EQ(undo.restored, 1U) << undo.why;
    EXPECT_EQ(FolderNames(files.Folder()), (Rows{"A.IT", "B.IT", "c.it"}))
        << "the newest run comes back first";
  }
}

TEST(JournalNamingTest, PruningAfterTheNumbersWentRoundRemovesTheOldest) {
  RunFiles files;
  files.Make({"a.it", "b.it", "c.it", "d.it"});
  RunAtTheLastTwoNumbers(files);
  // Gives run 99999999 an undo journal beside it, to see below that the two are removed together.
  ASSERT_EQ(files.Undo().restored, 1U);
  ASSERT_EQ(files.Run({"c.it"}, {"C.IT"}), Rows{"1 Files Renamed."});
  ASSERT_EQ(files.Run({"d.it"}, {"D.IT"}), Rows{"1 Files Renamed."});
  const std::string& folder = files.Journals().path;
  ASSERT_EQ(FolderNames(folder), (Rows{RunFileName(1), RunFileName(2), RunFileName(99999998),
                                       RunFileName(99999999), UndoFileName(99999999)}));

  const OwnedFd dir(RealSystemCalls(), ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  ASSERT_TRUE(dir.valid());
  // Four runs are there and three may stay, so 99999998 goes as the oldest, although 1 is the
  // lowest number. The undo's file does not count towards the three.
  RemoveOldJournals(RealSystemCalls(), dir.get(), 3);
  EXPECT_EQ(FolderNames(folder),
            (Rows{RunFileName(1), RunFileName(2), RunFileName(99999999), UndoFileName(99999999)}));
  RemoveOldJournals(RealSystemCalls(), dir.get(), 2);
  EXPECT_EQ(FolderNames(folder), (Rows{RunFileName(1), RunFileName(2)}));
  // The undo above gave b.it its old name back, so it can be renamed again. The new run goes on
  // from 2 and takes 3, not a number near the old end.
  EXPECT_EQ(files.Run({"b.it"}, {"B.IT"}), Rows{"1 Files Renamed."});
  EXPECT_EQ(FolderNames(folder), (Rows{RunFileName(1), RunFileName(2), RunFileName(3)}));
}

}  // namespace
}  // namespace vellicor
