// Batch rename and the move on real case-insensitive file systems, mounted
// through FUSE (the kernel here may have no vfat, exfat, ntfs3 or casefold).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "rename/files/posix_file_services.h"
#include "rename/files/posix_move.h"
#include "rename/job/in_memory_job.h"
#include "tests/rename/correction_phase.h"
#include "tests/support/file_tree.h"
#include "tests/support/scoped_mount.h"
#include "tests/support/temp_folder.h"

namespace vellicor {
namespace {

using Rows = std::vector<std::string>;
using testing::ContentMultiset;
using testing::FolderNames;
using testing::ReadFile;
using testing::WriteFile;

// The file system a test runs on. NTFS can also be mounted again with letter case respected; exFAT
// is listed as it is.
enum class Driver { kNtfs, kExfat };

std::string DriverName(const ::testing::TestParamInfo<Driver>& info) {
  return info.param == Driver::kNtfs ? "LowNtfs3gIgnoreCase" : "ExfatFuse";
}

// Mounts a fresh file system at root for each test, or skips the test where none can be mounted. A
// test makes its moves first and calls SeeStoredNames last, before it compares spellings. The
// mount is declared after scratch, so it is destroyed before the temporary folder that contains
// its mount point.
class CaseInsensitiveFileSystemTest : public ::testing::TestWithParam<Driver> {
 protected:
  testing::TempFolder scratch;
  std::string root = scratch / "mnt";
  std::unique_ptr<testing::ScopedMount> mount;

  void SetUp() override {
    std::filesystem::create_directory(root);
    std::string why_not;
    mount = GetParam() == Driver::kNtfs
                ? testing::ScopedMount::CaseInsensitiveNtfs(scratch.Path(), root, why_not)
                : testing::ScopedMount::Exfat(scratch.Path(), root, why_not);
    if (!mount) GTEST_SKIP() << "no case-insensitive file system to test on: " << why_not;
    // Prove the premise: the file system really ignores letter case.
    WriteFile(root + "/probe.it", "probe");
    ASSERT_TRUE(testing::Exists(root + "/PROBE.IT")) << "the mount does not ignore letter case";
    // Some tests list root itself, so the probe must not stay behind.
    std::filesystem::remove(root + "/probe.it");
  }

  std::string Folder(const std::string& name) {
    std::string path = root + "/" + name;
    std::filesystem::create_directory(path);
    return path;
  }

  // ntfs-3g keeps a name unlinked while its file is open as a hidden ghost
  // until the file is released, and FUSE releases a closed file
  // asynchronously: wait for the driver, not for us.
  void WaitForReleasedGhosts() {
    if (GetParam() != Driver::kNtfs) return;
    const auto has_ghost = [this] {
      for (const auto& name : FolderNames(root)) {
        if (name.starts_with(".ghost-ntfs-3g-")) return true;
      }
      return false;
    };
    // Waits at most 100 x 50 ms, five seconds, and then returns without failing; a ghost still
    // there would show up in the test's own listing.
    for (int tries = 0; tries < 100 && has_ghost(); ++tries) ::usleep(50'000);
  }

  // From here on the listings show the names as stored, letter case and all.
  void SeeStoredNames() {
    if (GetParam() != Driver::kNtfs) return;
    // The old mount must go before the new one takes its place at the same root. From then on NTFS
    // paths must be spelled exactly as stored, so tests read files back under their new names.
    mount.reset();
    std::string why_not;
    mount = testing::ScopedMount::CaseSensitiveNtfs(scratch.Path(), root, why_not);
    ASSERT_TRUE(mount) << why_not;
  }

  // Runs Rename All Files over rows of one folder; gives the notices.
  Rows RenameInFolder(const std::string& folder, const Rows& files, const Rows& sources,
                      const Rows& new_names) {
    // Each file's content carries its first name, so a test can tell after the renames which file
    // ended up where.
    for (const auto& name : files) WriteFile(folder + "/" + name, "content of " + name);
    Rows source_paths, new_paths;
    for (const auto& name : sources) source_paths.push_back(folder + "/" + name);
    for (const auto& name : new_names) new_paths.push_back(folder + "/" + name);
    InMemoryJob job{SystemFileServices()};
    testing::EnterCorrectionPhase(job, source_paths, new_paths);
    // Compares contents without regard to names: whatever the rows do, refused or made, the folder
    // must hold the same contents afterwards.
    const auto before = ContentMultiset({folder});
    (void)RenameAll(job);  // the notices tell the same
    EXPECT_EQ(ContentMultiset({folder}), before) << "a byte was lost";
    return job.Notices();
  }
};

INSTANTIATE_TEST_SUITE_P(Drivers, CaseInsensitiveFileSystemTest,
                         ::testing::Values(Driver::kNtfs, Driver::kExfat), DriverName);

// On such a file system each target already exists, as the source itself under another spelling.
// The move must not take that for a collision, so all four rows count as renamed.
TEST_P(CaseInsensitiveFileSystemTest, AChangeOfLetterCaseOnlyIsMade) {
  const std::string folder = Folder("mods");
  // LOUD.IT to loud.it: lowntfs-3g lists the target's spelling already. été.it: letters
  // beyond ASCII.
  const std::string ete = "\xc3\xa9t\xc3\xa9.it", ete_capitals = "\xc3\x89T\xc3\x89.IT";
  EXPECT_EQ(RenameInFolder(folder, {"tune.it", "Song.it", "LOUD.IT", ete},
                           {"tune.it", "Song.it", "LOUD.IT", ete},
                           {"tune.IT", "SONG.IT", "loud.it", ete_capitals}),
            Rows{"4 Files Renamed."});
  SeeStoredNames();
  // Expected in byte order: capitals, then small letters, then the name that starts with a byte
  // beyond ASCII.
  EXPECT_EQ(FolderNames(folder), (Rows{"SONG.IT", "loud.it", "tune.IT", ete_capitals}));
  EXPECT_EQ(ReadFile(folder + "/tune.IT"), "content of tune.it");
}

TEST_P(CaseInsensitiveFileSystemTest, RowOrderDecidesWhatCollides) {
  // Row 1 wants Two.IT while two.it is still there, and is refused. Row 2 then moves two.it away,
  // too late for row 1, which is not tried again.
  const std::string first = Folder("first");
  EXPECT_EQ(
      RenameInFolder(first, {"one.it", "two.it"}, {"one.it", "two.it"}, {"Two.IT", "Three.IT"}),
      (Rows{"Error Converting " + first + "/one.it InTo " + first + "/Two.IT",
            "1 Files Renamed."}));

  // The same two moves in the other order: two.it has left by the time one.it asks for its name,
  // so both succeed.
  const std::string reversed = Folder("reversed");
  EXPECT_EQ(
      RenameInFolder(reversed, {"one.it", "two.it"}, {"two.it", "one.it"}, {"Three.IT", "Two.IT"}),
      Rows{"2 Files Renamed."});

  // Each target is held by the other row's file. No file is moved aside to make room, so both rows
  // fail and both files keep their names.
  const std::string swapped = Folder("swapped");
  EXPECT_EQ(
      RenameInFolder(swapped, {"one.it", "two.it"}, {"one.it", "two.it"}, {"Two.IT", "One.IT"}),
      (Rows{"Error Converting " + swapped + "/one.it InTo " + swapped + "/Two.IT",
            "Error Converting " + swapped + "/two.it InTo " + swapped + "/One.IT",
            "0 Files Renamed."}));

  // One call serves all three folders, as they share the mount; it comes after the last rename so
  // that the renames run where letter case is ignored.
  SeeStoredNames();
  EXPECT_EQ(FolderNames(first), (Rows{"Three.IT", "one.it"}));
  EXPECT_EQ(FolderNames(reversed), (Rows{"Three.IT", "Two.IT"}));
  EXPECT_EQ(ReadFile(reversed + "/Two.IT"), "content of one.it");
  EXPECT_EQ(FolderNames(swapped), (Rows{"one.it", "two.it"}));
}

// No file has the name Song.IT at the start. The first row creates it, and the second is refused
// because of it, although the two targets differ as strings.
TEST_P(CaseInsensitiveFileSystemTest, OfTwoTargetsDifferingInLetterCaseOnlyTheFirstIsMade) {
  const std::string folder = Folder("mods");
  EXPECT_EQ(RenameInFolder(folder, {"a.it", "b.it"}, {"a.it", "b.it"}, {"Song.IT", "SONG.IT"}),
            (Rows{"Error Converting " + folder + "/b.it InTo " + folder + "/SONG.IT",
                  "1 Files Renamed."}));
  SeeStoredNames();
  EXPECT_EQ(FolderNames(folder), (Rows{"Song.IT", "b.it"}));
  EXPECT_EQ(ReadFile(folder + "/Song.IT"), "content of a.it");
}

// Calls the move directly, without a job, to check the error number itself: the target exists only
// as taken.it, yet asking for TAKEN.IT must give EEXIST and leave both files as they were.
TEST_P(CaseInsensitiveFileSystemTest, AnotherFileUnderAnotherSpellingIsNeverReplaced) {
  const std::string folder = Folder("mods");
  WriteFile(folder + "/a.it", "the module");
  WriteFile(folder + "/taken.it", "another module");
  EXPECT_EQ(
      ErrorNumber(MoveWithoutReplacing(RealSystemCalls(), folder + "/a.it", folder + "/TAKEN.IT")),
      EEXIST);
  EXPECT_EQ(FolderNames(folder), (Rows{"a.it", "taken.it"}));
  EXPECT_EQ(ReadFile(folder + "/a.it"), "the module");
  EXPECT_EQ(ReadFile(folder + "/taken.it"), "another module");
  // exFAT allows neither a colon nor a question mark in a name. Only failure is required, not a
  // particular error number, and the listing must show no partly made file.
  if (GetParam() == Driver::kExfat) {
    // A name this file system refuses fails and creates nothing.
    EXPECT_NE(
        ErrorNumber(MoveWithoutReplacing(RealSystemCalls(), folder + "/a.it", folder + "/a:b?.IT")),
        0);
    EXPECT_EQ(FolderNames(folder), (Rows{"a.it", "taken.it"}));
  }
}

TEST_P(CaseInsensitiveFileSystemTest, AMoveOntoItFromTheWorkDiskArrivesWhole) {
  testing::TempFolder disk;
  struct stat disk_status {
  }, mount_status{};
  ASSERT_EQ(::stat(disk.Path().c_str(), &disk_status), 0);
  ASSERT_EQ(::stat(root.c_str(), &mount_status), 0);
  // Two different devices, so a plain rename cannot do this move: the content has to be copied and
  // the source removed.
  ASSERT_NE(disk_status.st_dev, mount_status.st_dev);

  const std::string source = disk / "a.it";
  const std::string content(100000, 'x');
  WriteFile(source, content);
  // An even number of seconds: FAT-style file systems keep two-second steps.
  const struct timespec times[2] = {{1234567890, 0}, {1234567890, 0}};
  // Sets the access and the modification time to a known past moment, so a copy that merely got
  // the current time would be noticed below.
  ASSERT_EQ(::utimensat(AT_FDCWD, source.c_str(), times, 0), 0);
  const auto before = ContentMultiset({disk.Path(), root});

  ASSERT_EQ(ErrorNumber(MoveWithoutReplacing(RealSystemCalls(), source, root + "/Tune.IT")), 0);
  // The wait comes before the remount and the listing, which expects Tune.IT and nothing else in
  // root.
  WaitForReleasedGhosts();
  SeeStoredNames();
  EXPECT_EQ(FolderNames(root), Rows{"Tune.IT"});
  EXPECT_TRUE(FolderNames(disk.Path()).empty());
  // Compared inside EXPECT_TRUE, so a failure does not print 100,000 characters twice.
  EXPECT_TRUE(ReadFile(root + "/Tune.IT") == content);
  struct stat moved {};
  ASSERT_EQ(::stat((root + "/Tune.IT").c_str(), &moved), 0);
  EXPECT_EQ(moved.st_mtim.tv_sec, 1234567890);
  // Taken over both places together, this holds only if the content exists once: neither lost nor
  // left behind as a second copy.
  EXPECT_EQ(ContentMultiset({disk.Path(), root}), before);
}

}  // namespace
}  // namespace vellicor
