// How a run's plan comes to its journal's name: what a run killed while naming it leaves, and
// a run started while another one is making its plan.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "rename/journal/journal_names.h"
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
    if ((flags & O_TMPFILE) == O_TMPFILE) return Fail(EOPNOTSUPP);
    return calls.real().Openat(dir, name, flags, mode);
  };
  calls.renameat2 = [](int, const char*, int, const char*, unsigned) { return Fail(EINVAL); };
  calls.linkat = [](int, const char*, int, const char*, int) { return Fail(EPERM); };
}

TEST(JournalNamingTest, APlaceholderLeftByARunKilledWhileNamingItsPlanIsDebris) {
  ScriptedCalls calls;
  RunFiles files(calls);
  files.Make({"a.it", "b.it"});
  files.Run({"a.it"}, {"A.IT"});
  AsOnFat(calls);
  calls.renameat = [&calls](int od, const char* o, int nd, const char* n) {
    if (std::string_view(n).ends_with(".run")) ::raise(SIGKILL);
    return calls.real().Renameat(od, o, nd, n);
  };
  const auto died = testing::RunInChild([&] {
    files.Run({"b.it"}, {"B.IT"});
    return 0;
  });
  ASSERT_FALSE(died.exited) << died.Describe();
  const std::string placeholder = files.JournalPath(RunFileName(2));
  ASSERT_TRUE(std::filesystem::exists(placeholder));
  ASSERT_EQ(std::filesystem::file_size(placeholder), 0U);
  calls = ScriptedCalls();

  const auto undo = files.Undo();
  EXPECT_EQ(undo.state, UndoState::kUndone) << undo.why;
  EXPECT_EQ(undo.restored, 1U);
  EXPECT_EQ(FolderNames(files.Folder()), (Rows{"a.it", "b.it"}));
  EXPECT_EQ(files.Run({"b.it"}, {"B.IT"}), Rows{"1 Files Renamed."});
  EXPECT_EQ(FolderNames(files.Journals().path),
            (Rows{RunFileName(1), UndoFileName(1), RunFileName(3)}))
      << "the placeholder and the killed run's hidden plan stay";
}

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
    // makes its plan and the moment it locks it.
    std::vector<std::string> other;
    calls.flock = [&](int fd, int operation) {
      struct stat status {};
      if (other.empty() && operation == LOCK_SH && ::fstat(fd, &status) == 0 &&
          S_ISREG(status.st_mode)) {
        const JournalFolder beside{RealSystemCalls(), files.Journals().path};
        other = RunInto(beside, files.At("b.it"), files.At("B.IT"));
      }
      return calls.real().Flock(fd, operation);
    };
    EXPECT_EQ(files.Run({"a.it"}, {"A.IT"}), Rows{"1 Files Renamed."});
    EXPECT_EQ(other, Rows{"1 Files Renamed."});
    EXPECT_EQ(FolderNames(files.Journals().path), (Rows{RunFileName(1), RunFileName(2)}));
    calls = ScriptedCalls();
    EXPECT_EQ(files.Undo().restored, 1U);
    EXPECT_EQ(files.Undo().restored, 1U);
    EXPECT_EQ(FolderNames(files.Folder()), (Rows{"a.it", "b.it"}));
  }
}

}  // namespace
}  // namespace vellicor
