// Every way of moving closes a file before its name goes (a placeholder renamed over, a source
// removed after its copy, a copy removed after a failure): on FUSE a file unlinked while open
// becomes a hidden stand-in that stays in the folder until the daemon hears of the close.
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>

#include "rename/files/posix_move.h"
#include "rename/journal/journal_format.h"
#include "rename/journal/journal_names.h"
#include "rename/journal/journal_writer.h"
#include "tests/rename/run_files.h"
#include "tests/rename/scripted_calls.h"
#include "tests/support/file_tree.h"
#include "tests/support/temp_folder.h"

namespace vellicor {
namespace {

using Names = std::vector<std::string>;
using testing::Fail;
using testing::FolderNames;
using testing::ScriptedCalls;
using testing::WriteFile;

// How many descriptors of this process are open on what (dir, name) names now.
int DescriptorsOpenOn(int dir, const char* name) {
  struct stat named {};
  if (::fstatat(dir, name, &named, AT_SYMLINK_NOFOLLOW) != 0) return 0;
  DIR* fds = ::opendir("/proc/self/fd");
  if (fds == nullptr) return 0;
  int open = 0;
  while (const dirent* entry = ::readdir(fds)) {
    const int fd = std::atoi(entry->d_name);
    struct stat status {};
    if (entry->d_name[0] == '.' || fd == ::dirfd(fds) || ::fstat(fd, &status) != 0) continue;
    if (status.st_dev == named.st_dev && status.st_ino == named.st_ino) ++open;
  }
  ::closedir(fds);
  return open;
}

// The moves over calls that count every name removed (unlinked, or renamed over) while a
// descriptor is open on its file.
class WatchedCalls : public ScriptedCalls {
 public:
  int removed_while_open = 0;

  int Renameat(int old_dir, const char* old_name, int new_dir, const char* new_name) override {
    removed_while_open += DescriptorsOpenOn(new_dir, new_name);
    return ScriptedCalls::Renameat(old_dir, old_name, new_dir, new_name);
  }
  int Unlinkat(int dir, const char* name, int flags) override {
    removed_while_open += DescriptorsOpenOn(dir, name);
    return ScriptedCalls::Unlinkat(dir, name, flags);
  }
};

void NoRenameFlagNoHardLinks(ScriptedCalls& calls) {
  calls.renameat2 = [](int, const char*, int, const char*, unsigned) { return Fail(EINVAL); };
  calls.linkat = [](int, const char*, int, const char*, int) { return Fail(EPERM); };
}

// The first rename says the target is on another file system, so the move copies.
void AsIfAcross(ScriptedCalls& calls, bool unnamed_files, bool rename_flag) {
  calls.renameat2 = [&calls, rename_flag, first = true](int od, const char* o, int nd,
                                                        const char* n, unsigned f) mutable {
    if (first) {
      first = false;
      return Fail(EXDEV);
    }
    return rename_flag ? calls.real().Renameat2(od, o, nd, n, f) : Fail(EINVAL);
  };
  if (!rename_flag) {
    calls.linkat = [&calls](int od, const char* o, int nd, const char* n, int flags) {
      // The unnamed copy is published through /proc; FAT has no other hard links.
      if (std::strncmp(o, "/proc/", 6) == 0) return calls.real().Linkat(od, o, nd, n, flags);
      return Fail(EPERM);
    };
  }
  if (!unnamed_files) {
    calls.openat = [&calls](int dir, const char* name, int flags, mode_t mode) {
      if ((flags & O_TMPFILE) == O_TMPFILE) return Fail(EOPNOTSUPP);
      return calls.real().Openat(dir, name, flags, mode);
    };
  }
}

TEST(ClosedBeforeRemovedTest, NoWayOfMovingRemovesANameWhileItsFileIsOpen) {
  const struct {
    const char* what;
    std::function<void(ScriptedCalls&)> script;
    int expected_error;
    Names left;
  } cases[] = {
      {"over a placeholder", NoRenameFlagNoHardLinks, 0, {"Tune.IT"}},
      {"a copy in an unnamed file, then the source removed",
       [](ScriptedCalls& calls) { AsIfAcross(calls, true, true); },
       0,
       {"Tune.IT"}},
      {"a copy under a hidden name, then the source removed",
       [](ScriptedCalls& calls) { AsIfAcross(calls, false, true); },
       0,
       {"Tune.IT"}},
      {"a copy under a hidden name over a placeholder",
       [](ScriptedCalls& calls) { AsIfAcross(calls, false, false); },
       0,
       {"Tune.IT"}},
      {"a copy under a hidden name removed when its name is taken",
       [](ScriptedCalls& calls) {
         AsIfAcross(calls, false, true);
         calls.renameat2 = [first = true](int, const char*, int, const char*, unsigned) mutable {
           const int err = first ? EXDEV : EEXIST;
           first = false;
           return Fail(err);
         };
       },
       EEXIST,
       {"a.it"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing::TempFolder folder;
    WriteFile(folder / "a.it", "the module");
    WatchedCalls calls;
    c.script(calls);
    EXPECT_EQ(ErrorNumber(MoveWithoutReplacing(calls, folder / "a.it", folder / "Tune.IT")),
              c.expected_error);
    EXPECT_EQ(calls.removed_while_open, 0);
    EXPECT_EQ(FolderNames(folder.Path()), c.left);
  }
}

// The journals too: old ones removed by a new run, a plan or an undo's journal that cannot be
// written, each closed before its name goes.
TEST(ClosedBeforeRemovedTest, NoJournalIsRemovedWhileItIsOpen) {
  const auto fail_file_syncs = [](ScriptedCalls& calls) {
    calls.fsync = [&calls](int fd) {
      struct stat status {};
      if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) return Fail(EIO);
      return calls.real().Fsync(fd);
    };
  };
  const struct {
    const char* what;
    std::function<void(ScriptedCalls&, testing::RunFiles&)> arrange;
    bool undo;
  } cases[] = {
      {"the oldest journals, removed by a new run",
       [](ScriptedCalls&, testing::RunFiles& files) {
         std::filesystem::create_directories(files.Journals().path);
         std::string journal;
         AppendRunHeader(journal, Now());
         for (std::uint64_t run = 1; run <= kKeptRuns; ++run) {
           WriteFile(files.JournalPath(RunFileName(run)), journal);
         }
       },
       false},
      {"a plan under a hidden name that cannot be synced",
       [&](ScriptedCalls& calls, testing::RunFiles&) {
         calls.openat = [&calls](int dir, const char* name, int flags, mode_t mode) {
           if ((flags & O_TMPFILE) == O_TMPFILE) return Fail(EOPNOTSUPP);
           return calls.real().Openat(dir, name, flags, mode);
         };
         fail_file_syncs(calls);
       },
       false},
      {"an undo's journal that cannot be synced",
       [&](ScriptedCalls& calls, testing::RunFiles&) { fail_file_syncs(calls); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WatchedCalls calls;
    testing::RunFiles files(calls);
    files.Make({"a.it"});
    if (c.undo) files.Run({"a.it"}, {"A.IT"});
    c.arrange(calls, files);
    if (c.undo) {
      EXPECT_EQ(files.Undo().state, testing::UndoState::kRefused);
    } else {
      files.Run({"a.it"}, {"A.IT"});
    }
    EXPECT_EQ(calls.removed_while_open, 0);
  }
}

}  // namespace
}  // namespace vellicor
