// Runs killed at random moments on FAT and exFAT through FUSE, where a move has neither the
// no-replace flag nor hard links nor unnamed files, so it goes through placeholders and
// hidden temporaries: undo afterwards must bring back every file, byte for byte and under
// its own name, and leave nothing else in the folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <random>

#include "rename/files/move_path.h"
#include "rename/files/posix_file_services.h"
#include "rename/files/posix_move.h"
#include "rename/files/system_calls.h"
#include "rename/job/in_memory_job.h"
#include "rename/journal/undo_run.h"
#include "tests/rename/correction_phase.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/child_process.h"
#include "tests/support/file_tree.h"
#include "tests/support/scoped_mount.h"
#include "tests/support/temp_folder.h"

namespace vellicor {
namespace {

using Rows = std::vector<std::string>;

constexpr int kKills = 50;

// The real calls, counted; the process dies at the call numbered kill_at (counting from 1;
// 0: never).
class DyingCalls final : public SystemCalls {
 public:
  long kill_at = 0;
  long made = 0;

  int Renameat2(int od, const char* o, int nd, const char* n, unsigned f) override {
    Tick();
    return SystemCalls::Renameat2(od, o, nd, n, f);
  }
  int Renameat(int od, const char* o, int nd, const char* n) override {
    Tick();
    return SystemCalls::Renameat(od, o, nd, n);
  }
  int Linkat(int od, const char* o, int nd, const char* n, int f) override {
    Tick();
    return SystemCalls::Linkat(od, o, nd, n, f);
  }
  int Unlinkat(int dir, const char* name, int flags) override {
    Tick();
    return SystemCalls::Unlinkat(dir, name, flags);
  }
  int Openat(int dir, const char* name, int flags, mode_t mode) override {
    Tick();
    return SystemCalls::Openat(dir, name, flags, mode);
  }
  ssize_t Write(int fd, const void* from, size_t size) override {
    Tick();
    return SystemCalls::Write(fd, from, size);
  }
  int Fsync(int fd) override {
    Tick();
    return SystemCalls::Fsync(fd);
  }

 private:
  // The journal syncs its marks on a thread of its own: the count is shared.
  void Tick() {
    if (__atomic_add_fetch(&made, 1, __ATOMIC_SEQ_CST) == kill_at) ::raise(SIGKILL);
  }
};

bool HoldsFuseStandIn(const std::string& folder) {
  for (const std::string& name : testing::FolderNames(folder)) {
    if (name.starts_with(".fuse_hidden")) return true;
  }
  return false;
}

// Case-only renames beside ordinary ones, as Generate List makes them, and a chain: chain1.it
// is to take the name that chain2.it holds but for its letter case (the two of one size and
// time), which is refused while chain2.it is there.
const Rows kSources = {"a.it", "tune.it", "b.it",      "c.it",
                       "d.it", "Song.it", "chain1.it", "chain2.it"};
const Rows kNewNames = {"A.IT", "TUNE.IT", "Song 0120.IT", "Other.IT",
                        "D.it", "SONG.IT", "chain2.IT",    "chain3.IT"};

class FatKillTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    std::string why_not;
    mount_ = GetParam() ? testing::ScopedMount::Exfat(scratch_.Path(), at_.Path(), why_not)
                        : testing::ScopedMount::Vfat(scratch_.Path(), at_.Path(), why_not);
    if (mount_ == nullptr) GTEST_SKIP() << why_not;
  }

  // A fresh folder of module files on the mounted file system.
  std::string FreshFolder(int trial) {
    std::string folder = at_ / ("trial" + std::to_string(trial));
    std::filesystem::create_directory(folder);
    // FAT keeps no modes: written without setting one.
    for (const std::string& name : kSources) {
      std::ofstream(folder + "/" + name) << "content of " << name << std::string(100, '.');
    }
    return folder;
  }

  // The run over the folder, dying at the call numbered kill_at; gives the calls it made.
  long RunDying(const std::string& folder, const JournalFolder& journals, long kill_at) {
    DyingCalls calls;
    calls.kill_at = kill_at;
    const JournalFolder dying{calls, journals.path};
    PosixFileServices files(calls);  // the moves, and the folders they are made in, counted
    InMemoryJob job(files, &dying);
    Rows sources, new_names;
    for (std::size_t i = 0; i < kSources.size(); ++i) {
      sources.push_back(folder + "/" + kSources[i]);
      new_names.push_back(folder + "/" + kNewNames[i]);
    }
    testing::EnterCorrectionPhase(job, sources, new_names);
    (void)RenameAll(job);
    return calls.made;
  }

  testing::TempFolder scratch_;
  testing::TempFolder at_;
  testing::TempFolder state_;
  std::unique_ptr<testing::ScopedMount> mount_;
};

TEST_P(FatKillTest, UndoAfterARandomKillBringsEveryFileBackAndLeavesNothingElse) {
  const JournalFolder journals{RealSystemCalls(), state_ / "vellicor"};
  // A whole run first, to know how many calls a run makes.
  const std::string counted = FreshFolder(0);
  const long calls = RunDying(counted, journals, 0);
  ASSERT_GT(calls, 0);
  ASSERT_TRUE(UndoLastRun(journals, SystemFileServices()));

  std::mt19937 random(GetParam() ? 15 : 51);
  int debris = 0;
  for (int trial = 1; trial <= kKills; ++trial) {
    const long kill_at = std::uniform_int_distribution<long>(1, calls)(random);
    SCOPED_TRACE("trial " + std::to_string(trial) + ", killed at call " + std::to_string(kill_at));
    const std::string folder = FreshFolder(trial);
    const testing::FolderState before = testing::StateOf(folder);
    const auto died = testing::RunInChild([&] {
      RunDying(folder, journals, kill_at);
      return 0;
    });
    // A run may make fewer calls than the counted one (a sync its thread did not need): then
    // it ended before its kill point, and undo takes back a whole run.
    if (!died.exited && testing::FolderNames(folder).size() != kSources.size()) ++debris;

    const auto undo = UndoLastRun(journals, SystemFileServices());
    // A file the killed process held open when its name went is the daemon's stand-in until
    // the process's release reaches the daemon, which can be after the process was reaped.
    EXPECT_TRUE(testing::WaitUntil([&] { return !HoldsFuseStandIn(folder); }))
        << "a stand-in stayed";
    if (undo) {
      EXPECT_TRUE(undo.value().failures.empty());
    } else {
      EXPECT_EQ(undo.error().kind, UndoRefusal::Kind::kNothingToUndo) << undo.error().why.English();
    }
    EXPECT_EQ(testing::StateOf(folder), before);
    EXPECT_EQ(testing::FolderNames(folder).size(), kSources.size())
        << "something was left beside the modules";
  }
  std::printf("%d of %d kills left something beside the modules before the undo\n", debris, kKills);
}

// With the journal folder itself on the FUSE file system, a run either keeps its journal there
// and is undone whole, or says in its one notice, before its first move, why it cannot and
// leaves no journal: exfat-fuse shows every folder writable by all, and fusefat answers a cut
// of a file with success but keeps its bytes, so an undo cut short could never be finished.
TEST_P(FatKillTest, AJournalOnTheFileSystemIsRefusedBeforeTheFirstMove) {
  const JournalFolder journals{RealSystemCalls(), at_ / "state/vellicor"};
  const std::string folder = FreshFolder(0);
  InMemoryJob job(SystemFileServices(), &journals);
  Rows sources, new_names;
  for (std::size_t i = 0; i < kSources.size(); ++i) {
    sources.push_back(folder + "/" + kSources[i]);
    new_names.push_back(folder + "/" + kNewNames[i]);
  }
  testing::EnterCorrectionPhase(job, sources, new_names);
  const MoveReport report = RenameAll(job);
  ASSERT_GE(job.Notices().size(), 2U);
  EXPECT_EQ(job.Notices().front(),
            "This run cannot be undone: " +
                (GetParam() ? "the folder " + journals.path + " is writable by other users."
                            : "the folder " + journals.path +
                                  " is on FAT through fusefat, which cannot keep a journal."));
  EXPECT_EQ(job.Notices().back(), std::to_string(report.moved) + " Files Renamed.");
  EXPECT_FALSE(UndoLastRun(journals, SystemFileServices()));
  EXPECT_EQ(testing::FolderNames(journals.path), Rows{}) << "a journal was left";
}

// The real calls, with the name each rename and each new file was to get.
class RecordingCalls final : public SystemCalls {
 public:
  Rows named;

  int Renameat2(int od, const char* o, int nd, const char* n, unsigned f) override {
    named.emplace_back(n);
    return SystemCalls::Renameat2(od, o, nd, n, f);
  }
  int Renameat(int od, const char* o, int nd, const char* n) override {
    named.emplace_back(n);
    return SystemCalls::Renameat(od, o, nd, n);
  }
  int Openat(int dir, const char* name, int flags, mode_t mode) override {
    if ((flags & O_CREAT) != 0) named.emplace_back(name);
    return SystemCalls::Openat(dir, name, flags, mode);
  }
};

// The target's name in other case may be the source itself or another file: only the first
// is a change of letter case, made through a hidden name; the other is taken, and the file is
// never moved aside for it, where a kill would leave it hidden.
TEST_P(FatKillTest, AnotherFilesNameInOtherCaseIsTakenAndTheFilesOwnIsMade) {
  const std::string folder = FreshFolder(0);
  const std::string ete = "\xc3\xa9t\xc3\xa9.it";  // été.it; fusefat takes no other letters
  if (GetParam()) std::ofstream(folder + "/" + ete) << "content of " << ete;
  // One even second: these file systems keep the time in steps of two.
  const struct timespec times[2] = {{1234567890, 0}, {1234567890, 0}};
  for (const std::string& name : testing::FolderNames(folder)) {
    ASSERT_EQ(::utimensat(AT_FDCWD, (folder + "/" + name).c_str(), times, 0), 0) << name;
  }
  struct Case {
    std::string from, to;
    int error;
  };
  std::vector<Case> cases = {
      {"chain1.it", "chain2.IT", EEXIST}, {"tune.it", "TUNE.IT", 0}, {"chain2.it", "CHAIN2.it", 0}};
  if (GetParam()) cases.push_back({ete, "\xc3\x89T\xc3\x89.IT", 0});
  for (const Case& test : cases) {
    SCOPED_TRACE(test.from + " to " + test.to);
    // The premise: the target's name finds a file that looks like the source.
    struct stat source {
    }, target{};
    ASSERT_EQ(::stat((folder + "/" + test.from).c_str(), &source), 0);
    ASSERT_EQ(::stat((folder + "/" + test.to).c_str(), &target), 0);
    ASSERT_EQ(source.st_size, target.st_size);
    ASSERT_EQ(source.st_mtim.tv_sec, target.st_mtim.tv_sec);

    RecordingCalls calls;
    const auto before = testing::StateOf(folder);
    EXPECT_EQ(
        ErrorNumber(MoveWithoutReplacing(calls, folder + "/" + test.from, folder + "/" + test.to)),
        test.error);
    const bool hidden = std::any_of(calls.named.begin(), calls.named.end(), [](const auto& name) {
      return IsHiddenTemporaryName(SplitMovePath(name).name);
    });
    EXPECT_EQ(hidden, test.error == 0) << "a hidden name was used, or none";
    if (test.error != 0) {
      EXPECT_EQ(testing::StateOf(folder), before);
    }
  }
  Rows after = {"CHAIN2.it", "Song.it", "TUNE.IT", "a.it", "b.it", "c.it", "chain1.it", "d.it"};
  if (GetParam()) after.push_back("\xc3\x89T\xc3\x89.IT");
  EXPECT_EQ(testing::FolderNames(folder), after);
}

INSTANTIATE_TEST_SUITE_P(FileSystems, FatKillTest, ::testing::Values(true, false),
                         [](const auto& param) { return param.param ? "ExfatFuse" : "Fusefat"; });

}  // namespace
}  // namespace vellicor
