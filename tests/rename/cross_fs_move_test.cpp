// The move onto another file system: a tmpfs (/dev/shm) and the work disk
// (the system's temporary folder), with faults injected into single steps.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include "rename/files/posix_move.h"
#include "tests/rename/scripted_calls.h"
#include "tests/support/file_tree.h"
#include "tests/support/scoped_mount.h"
#include "tests/support/temp_folder.h"

namespace vellicor {
namespace {

using Names = std::vector<std::string>;
using testing::ContentMultiset;
using testing::Fail;
using testing::FolderNames;
using testing::ReadFile;
using testing::ScriptedCalls;
using testing::WriteFile;

// The nanoseconds have nine digits that matter: a copy that kept whole microseconds would give
// 123456000 and fail the check.
constexpr struct timespec kModified = {1234567890, 123456789};

// Compared whole, but shown short when they differ.
::testing::AssertionResult SameBytes(const std::string& actual, const std::string& expected) {
  if (actual == expected) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << testing::ContentKey(actual) << " instead of " << testing::ContentKey(expected);
}

// Large enough to take several reads and writes.
std::string ModuleBytes() {
  // That is 204817 bytes, an odd number, so a buffer of any even size ends on a short read.
  std::string bytes(200 * 1024 + 17, '\0');
  std::uint32_t state = 12345;
  for (auto& byte : bytes) {
    // Unsigned arithmetic wraps modulo 2^32, so the fixed seed gives the same bytes at each call,
    // which the full tmpfs test relies on when it calls this twice. The top byte is taken because
    // the low bits of such a generator repeat after few steps.
    state = state * 1103515245U + 12345U;
    byte = static_cast<char>(state >> 24);
  }
  return bytes;
}

struct stat StatOf(const std::string& path) {
  struct stat status {};
  EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
  return status;
}

// Tells the sync of a folder from the sync of the copied file, as both go through the same fsync
// hook.
bool IsFolderSync(int fd) {
  struct stat status {};
  return ::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode);
}

class CrossFileSystemMoveTest : public ::testing::Test {
 protected:
  // A pointer, because the folder can be made only after SetUp has found /dev/shm; disk is made
  // with the fixture.
  std::unique_ptr<testing::TempFolder> shm;
  testing::TempFolder disk;
  const std::string content = ModuleBytes();

  void SetUp() override {
    if (!std::filesystem::is_directory("/dev/shm")) GTEST_SKIP() << "no /dev/shm on this machine";
    shm = std::make_unique<testing::TempFolder>("/dev/shm");
    if (StatOf(shm->Path()).st_dev == StatOf(disk.Path()).st_dev) {
      GTEST_SKIP() << "/dev/shm and " << disk.Path() << " are on the same file system";
    }
  }

  std::string Source() const { return *shm / "a.it"; }
  std::string Target() const { return disk / "Tune.IT"; }

  void MakeSource(const std::string& path) {
    WriteFile(path, content, 0640);
    // Set after the content, since writing would change the modification time again. The first
    // entry is the access time, which no check here looks at.
    const struct timespec times[2] = {kModified, kModified};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
  }

  // Counts both folders as one, so a move must leave the result unchanged: a lost file makes it
  // smaller and a leftover copy makes it larger.
  std::multiset<std::string> Contents() const {
    return ContentMultiset({shm->Path(), disk.Path()});
  }

  void ExpectMovedWhole(const std::string& to) {
    EXPECT_TRUE(SameBytes(ReadFile(to), content));
    const struct stat status = StatOf(to);
    EXPECT_EQ(status.st_mode & 07777, 0640U);
    EXPECT_EQ(status.st_mtim.tv_sec, kModified.tv_sec);
    EXPECT_EQ(status.st_mtim.tv_nsec, kModified.tv_nsec);
  }
};

TEST_F(CrossFileSystemMoveTest, MovesBothWaysWithContentModeAndModificationTime) {
  // The second way starts where the first ends, so one file goes to the disk and back, and the
  // contents taken before the first hold for both.
  const std::pair<std::string, std::string> ways[] = {{*shm / "a.it", disk / "Tune.IT"},
                                                      {disk / "Tune.IT", *shm / "Back.IT"}};
  MakeSource(ways[0].first);
  const auto before = Contents();
  for (const auto& [from, to] : ways) {
    SCOPED_TRACE(from + " -> " + to);
    ASSERT_EQ(ErrorNumber(MoveWithoutReplacing(RealSystemCalls(), from, to)), 0);
    ExpectMovedWhole(to);
    EXPECT_FALSE(testing::Exists(from));
    EXPECT_EQ(Contents(), before);
  }
  EXPECT_EQ(FolderNames(shm->Path()), Names{"Back.IT"});
  EXPECT_TRUE(FolderNames(disk.Path()).empty());
}

TEST_F(CrossFileSystemMoveTest, NeverReplacesAnExistingTarget) {
  MakeSource(Source());
  WriteFile(Target(), "another module");
  // The link points at nothing, so a check that follows links would see a free name here; the move
  // must still answer EEXIST.
  std::filesystem::create_symlink("nowhere", disk / "Dangling.IT");
  std::filesystem::create_directory(disk / "Folder.IT");
  const auto before = Contents();
  for (const std::string name : {"Tune.IT", "Dangling.IT", "Folder.IT"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(ErrorNumber(MoveWithoutReplacing(RealSystemCalls(), Source(), disk / name)), EEXIST);
  }
  EXPECT_EQ(ReadFile(Target()), "another module");
  EXPECT_EQ(std::filesystem::read_symlink(disk / "Dangling.IT"), "nowhere");
  EXPECT_EQ(FolderNames(disk.Path()), (Names{"Dangling.IT", "Folder.IT", "Tune.IT"}));
  EXPECT_TRUE(SameBytes(ReadFile(Source()), content));
  EXPECT_EQ(Contents(), before);
}

TEST_F(CrossFileSystemMoveTest, OnlyARegularFileIsCopied) {
  MakeSource(Source());
  std::filesystem::create_symlink("a.it", *shm / "link.it");
  // The rename's own error comes back, as the move refuses to copy the link or the file behind it.
  EXPECT_EQ(ErrorNumber(MoveWithoutReplacing(RealSystemCalls(), *shm / "link.it", Target())),
            EXDEV);
  EXPECT_EQ(FolderNames(shm->Path()), (Names{"a.it", "link.it"}));
  EXPECT_TRUE(FolderNames(disk.Path()).empty());
}

// The ways a copy gets published, as the target's file system allows them.
struct PublishWay {
  const char* label;
  std::function<void(ScriptedCalls&)> script;
  // Linking a descriptor itself needs CAP_DAC_READ_SEARCH on older kernels.
  bool needs_root = false;
};

void NoUnnamedFiles(ScriptedCalls& calls) {
  calls.openat = [&calls](int dir, const char* name, int flags, mode_t mode) {
    // O_TMPFILE includes the bit of O_DIRECTORY, so the whole mask is compared; testing for any
    // common bit would also fail plain opens of a folder.
    if ((flags & O_TMPFILE) == O_TMPFILE) return Fail(EOPNOTSUPP);
    return calls.real().Openat(dir, name, flags, mode);
  };
}

const PublishWay kPublishWays[] = {
    {"unnamed file", [](ScriptedCalls&) {}},
    {"unnamed file without /proc",
     [](ScriptedCalls& calls) {
       calls.linkat = [&calls](int od, const char* o, int nd, const char* n, int flags) {
         // Without /proc the unnamed copy's path there cannot be linked, so the move has to link
         // the descriptor itself.
         if (std::strncmp(o, "/proc/", 6) == 0) return Fail(ENOENT);
         return calls.real().Linkat(od, o, nd, n, flags);
       };
     },
     true},
    {"hidden temporary", NoUnnamedFiles},
    {"hidden temporary, no rename flag",
     [](ScriptedCalls& calls) {
       NoUnnamedFiles(calls);
       // This fails the first rename of the source as well as the publishing one, so the move has
       // to reach the copy without an EXDEV from renameat2.
       calls.renameat2 = [](int, const char*, int, const char*, unsigned) { return Fail(EINVAL); };
     }},
    {"hidden temporary, no rename flag, no hard links",
     [](ScriptedCalls& calls) {
       NoUnnamedFiles(calls);
       calls.renameat2 = [](int, const char*, int, const char*, unsigned) { return Fail(EINVAL); };
       // With links refused too, the copy is published by a plain rename over a placeholder.
       calls.linkat = [](int, const char*, int, const char*, int) { return Fail(EPERM); };
     }},
};

TEST_F(CrossFileSystemMoveTest, EveryWayOfPublishingMovesTheFileWholeAndLeavesNothingElse) {
  for (const auto& way : kPublishWays) {
    if (way.needs_root && ::geteuid() != 0) continue;
    SCOPED_TRACE(way.label);
    ScriptedCalls scripted;
    way.script(scripted);
    MakeSource(Source());
    const auto before = Contents();
    ASSERT_EQ(ErrorNumber(MoveWithoutReplacing(scripted, Source(), Target())), 0);
    ExpectMovedWhole(Target());
    EXPECT_TRUE(FolderNames(shm->Path()).empty());
    EXPECT_EQ(FolderNames(disk.Path()), Names{"Tune.IT"});
    EXPECT_EQ(Contents(), before);
    std::filesystem::remove(Target());
  }
}

// Given open folders, every way reaches them by their descriptors: the copy, its sync, the
// check and the removal of the source, whatever link to another folder now stands at a path.
TEST_F(CrossFileSystemMoveTest, ByFolderEveryWayReachesTheFoldersOpened) {
  const std::string from = *shm / "from";
  const std::string to = disk / "to";
  for (const auto& way : kPublishWays) {
    if (way.needs_root && ::geteuid() != 0) continue;
    SCOPED_TRACE(way.label);
    ScriptedCalls scripted;
    way.script(scripted);
    for (const std::string& folder : {from, to}) {
      std::filesystem::remove_all(folder + ".real");
      std::filesystem::remove_all(folder + ".decoy");
      std::filesystem::create_directory(folder);
      std::filesystem::create_directory(folder + ".decoy");
      WriteFile(folder + ".decoy/a.it", "the decoy");
    }
    MakeSource(from + "/a.it");
    const int from_dir = ::open(from.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const int to_dir = ::open(to.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (const std::string& folder : {from, to}) {
      // The descriptors were opened before this, so they still lead to the .real folders, while a
      // step that went by path would land in a decoy: it would copy or remove the decoy's a.it, or
      // put Tune.IT beside it.
      std::filesystem::rename(folder, folder + ".real");
      std::filesystem::create_directory_symlink(folder + ".decoy", folder);
    }
    KnownFolderNames known;
    EXPECT_EQ(
        ErrorNumber(MoveWithoutReplacingAt(scripted, known, from_dir, "a.it", to_dir, "Tune.IT")),
        0);
    ExpectMovedWhole(to + ".real/Tune.IT");
    EXPECT_EQ(FolderNames(from + ".real"), Names{});
    EXPECT_EQ(FolderNames(to + ".real"), Names{"Tune.IT"});
    for (const std::string& folder : {from, to}) {
      EXPECT_EQ(FolderNames(folder + ".decoy"), Names{"a.it"});
      // Removes the link only, not the decoy folder it points to, so the next round can create a
      // real folder here.
      std::filesystem::remove(folder);
    }
    ::close(from_dir);
    ::close(to_dir);
  }
}

// A fault in one step: the source stays whole, and no copy stays anywhere.
struct Fault {
  const char* label;
  // Gets the source and the target path.
  std::function<void(ScriptedCalls&, const std::string&, const std::string&)> script;
  int expected_error;
  const char* left_at_target;  // what another program put there, or nullptr
  const char* appended_to_source;
};

constexpr char kTheirs[] = "the other program's";
constexpr char kAppended[] = "written while copying";

void FailSecondWrite(ScriptedCalls& calls) {
  // The count lives in the lambda, so each call of this function starts again at zero. The first
  // write goes through, so there is a part of the copy to clean up when the second fails.
  calls.write = [&calls, count = 0](int fd, const void* from, size_t size) mutable -> ssize_t {
    if (++count == 2) return Fail(EIO);
    return calls.real().Write(fd, from, size);
  };
}

const Fault kFaults[] = {
    {"write fails in the middle of the copy",
     [](ScriptedCalls& calls, const std::string&, const std::string&) { FailSecondWrite(calls); },
     EIO, nullptr, nullptr},
    {"the disk takes nothing more of the copy",
     [](ScriptedCalls& calls, const std::string&, const std::string&) {
       calls.write = [&calls, count = 0](int fd, const void* from, size_t size) mutable -> ssize_t {
         // A write that returns 0 sets no errno, so the move has to give ENOSPC by itself instead
         // of trying again for ever.
         return ++count == 1 ? calls.real().Write(fd, from, size) : 0;
       };
     },
     ENOSPC, nullptr, nullptr},
    {"fsync of the copy fails",
     [](ScriptedCalls& calls, const std::string&, const std::string&) {
       calls.fsync = [&calls](int fd) {
         return IsFolderSync(fd) ? calls.real().Fsync(fd) : Fail(EIO);
       };
     },
     EIO, nullptr, nullptr},
    {"publishing fails",
     [](ScriptedCalls& calls, const std::string&, const std::string&) {
       calls.linkat = [](int, const char*, int, const char*, int) { return Fail(ENOSPC); };
     },
     ENOSPC, nullptr, nullptr},
    {"the target appears just before publishing",
     [](ScriptedCalls& calls, const std::string&, const std::string& target) {
       // The target is captured by value: the path given to the script is a temporary that is gone
       // when the move runs. The file is written just before the real link, which then finds the
       // name taken.
       calls.linkat = [&calls, target](int od, const char* o, int nd, const char* n, int flags) {
         WriteFile(target, kTheirs);
         return calls.real().Linkat(od, o, nd, n, flags);
       };
     },
     EEXIST, kTheirs, nullptr},
    {"fsync of the target folder fails",
     [](ScriptedCalls& calls, const std::string&, const std::string&) {
       calls.fsync = [&calls](int fd) {
         // The copy already has its name when its folder is synced, so the move must take that
         // name away again and must not have removed the source yet.
         return IsFolderSync(fd) ? Fail(EIO) : calls.real().Fsync(fd);
       };
     },
     EIO, nullptr, nullptr},
    {"the source is written to while it is copied",
     [](ScriptedCalls& calls, const std::string& source, const std::string&) {
       calls.fsync = [&calls, source](int fd) {
         // The append comes at the copy's sync, after its bytes were read, so the copy holds
         // 204817 bytes and the source 204838. Removing the source then would lose 21 bytes, hence
         // EBUSY.
         if (!IsFolderSync(fd))
           std::ofstream(source, std::ios::binary | std::ios::app) << kAppended;
         return calls.real().Fsync(fd);
       };
     },
     EBUSY, nullptr, kAppended},
    {"the source cannot be removed",
     [](ScriptedCalls& calls, const std::string& source, const std::string&) {
       calls.unlinkat = [&calls, source](int dir, const char* name, int flags) {
         // Compares the text of the whole path, so only the source's removal fails and the
         // published copy can still be removed.
         if (source == name) return Fail(EACCES);
         return calls.real().Unlinkat(dir, name, flags);
       };
     },
     EACCES, nullptr, nullptr},
    {"hidden temporary: write fails in the middle of the copy",
     [](ScriptedCalls& calls, const std::string&, const std::string&) {
       NoUnnamedFiles(calls);
       FailSecondWrite(calls);
     },
     EIO, nullptr, nullptr},
    {"hidden temporary: the target appears just before publishing",
     [](ScriptedCalls& calls, const std::string&, const std::string& target) {
       NoUnnamedFiles(calls);
       calls.renameat2 = [&calls, target](int od, const char* o, int nd, const char* n,
                                          unsigned f) {
         // The first rename, of the source itself, comes with AT_FDCWD; the hidden copy is renamed
         // by its folder's descriptor. Without this condition the target would appear before the
         // copy is begun.
         if (od != AT_FDCWD) WriteFile(target, kTheirs);
         return calls.real().Renameat2(od, o, nd, n, f);
       };
     },
     EEXIST, kTheirs, nullptr},
};

TEST_F(CrossFileSystemMoveTest, AFaultInAnyStepLeavesTheSourceWholeAndNoCopy) {
  for (const auto& fault : kFaults) {
    SCOPED_TRACE(fault.label);
    MakeSource(Source());
    auto expected = Contents();
    ScriptedCalls scripted;
    fault.script(scripted, Source(), Target());

    EXPECT_EQ(ErrorNumber(MoveWithoutReplacing(scripted, Source(), Target())),
              fault.expected_error);

    std::string source_now = content;
    if (fault.appended_to_source != nullptr) {
      source_now += fault.appended_to_source;
      // Erasing by key removes every equal entry, which is right here because the source is the
      // one file with this content.
      expected.erase(testing::ContentKey(content));
      expected.insert(testing::ContentKey(source_now));
    }
    EXPECT_TRUE(SameBytes(ReadFile(Source()), source_now));
    EXPECT_EQ(FolderNames(shm->Path()), Names{"a.it"});
    if (fault.left_at_target != nullptr) {
      // Inserted as plain text, which relies on ContentKey giving a short content back unchanged.
      expected.insert(fault.left_at_target);
      EXPECT_EQ(ReadFile(Target()), fault.left_at_target);
      EXPECT_EQ(FolderNames(disk.Path()), Names{"Tune.IT"});
    } else {
      EXPECT_TRUE(FolderNames(disk.Path()).empty());
    }
    EXPECT_EQ(Contents(), expected);
    std::filesystem::remove(Target());
  }
}

TEST_F(CrossFileSystemMoveTest, AProcessKilledHalfWayLeavesTheSourceAndNothingUnderTheTarget) {
  MakeSource(Source());
  const auto before = Contents();
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ScriptedCalls dying;
    dying.write = [&dying, count = 0](int fd, const void* from, size_t size) mutable -> ssize_t {
      // SIGKILL cannot be caught, so no cleanup code of the move runs: what is checked is what the
      // kernel leaves. The first write has gone through, so part of the copy exists.
      if (++count == 2) ::raise(SIGKILL);
      return dying.real().Write(fd, from, size);
    };
    (void)MoveWithoutReplacing(dying, Source(), Target());  // killed on the way
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the move finished before it could be killed";
  EXPECT_TRUE(SameBytes(ReadFile(Source()), content));
  // An unnamed file vanishes with its last descriptor, so the dead child leaves no part of the
  // copy behind.
  EXPECT_TRUE(FolderNames(disk.Path()).empty());
  EXPECT_EQ(Contents(), before);
}

TEST(FullFileSystemMoveTest, AFullSmallTmpfsLeavesTheSourceWholeAndNoTarget) {
  testing::TempFolder disk;
  const std::string small = disk / "small";
  std::filesystem::create_directory(small);
  std::string why_not;
  // 64k is 65536 bytes, less than a third of the module's 204817, so the tmpfs fills in the middle
  // of the copy. Declared after disk, the mount is destroyed before it.
  const auto mount = testing::ScopedMount::Tmpfs(small, "64k", why_not);
  if (!mount) GTEST_SKIP() << "cannot mount a small tmpfs: " << why_not;

  const std::string source = disk / "a.it";
  WriteFile(source, ModuleBytes());
  const auto before = ContentMultiset({disk.Path()});
  EXPECT_EQ(ErrorNumber(MoveWithoutReplacing(RealSystemCalls(), source, small + "/Tune.IT")),
            ENOSPC);
  EXPECT_TRUE(SameBytes(ReadFile(source), ModuleBytes()));
  EXPECT_TRUE(FolderNames(small).empty());
  EXPECT_EQ(ContentMultiset({disk.Path()}), before);
}

}  // namespace
}  // namespace vellicor
