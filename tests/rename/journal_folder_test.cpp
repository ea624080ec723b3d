/*
 * Checks where the journal folder lies, how it is opened or made, and which files in it survive a
 * cleanup. The first test only computes paths from two environment values; the others work on real
 * files in a temporary folder. The cleanup test fills a folder, locks two of its files, runs the
 * removal once and compares the names left.
 */
#include "rename/journal/journal_folder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "rename/files/move_path.h"
#include "rename/files/owned_fd.h"
#include "rename/files/system_calls.h"
#include "rename/journal/journal_format.h"
#include "rename/journal/journal_names.h"
#include "rename/journal/journal_trust.h"
#include "rename/journal/journal_writer.h"
#include "tests/support/file_tree.h"
#include "tests/support/temp_folder.h"

namespace vellicor {
namespace {

using Names = std::vector<std::string>;
using testing::FolderNames;
using testing::ModeOf;
using testing::WriteFile;

TEST(JournalFolderTest, TheFolderFollowsTheBaseDirectoryRules) {
  // A null pointer stands for an unset variable, and an empty folder in the result means that
  // neither value gave an absolute path.
  struct Case {
    const char* xdg_state_home;
    const char* home;
    std::string folder;
  };
  const Case cases[] = {
      {"/state", "/home/u", "/state/vellicor"},
      {nullptr, "/home/u", "/home/u/.local/state/vellicor"},
      {"", "/home/u", "/home/u/.local/state/vellicor"},
      {"relative/state", "/home/u", "/home/u/.local/state/vellicor"},  // not absolute: ignored
      {"/state", nullptr, "/state/vellicor"},
      {nullptr, nullptr, ""},
      {nullptr, "relative", ""},
  };
  for (const Case& c : cases) {
    // The message replaces null pointers with "(unset)", because streaming a null C string is
    // undefined.
    EXPECT_EQ(StateFolderFor(c.xdg_state_home, c.home), c.folder)
        << (c.xdg_state_home ? c.xdg_state_home : "(unset)") << ", "
        << (c.home ? c.home : "(unset)");
  }
}

TEST(JournalFolderTest, TheFolderAndItsMissingParentsAreMadePrivate) {
  testing::TempFolder base;
  ::chmod(base.Path().c_str(), 0755);
  // Three levels are missing below the base, so the mode of each one made on the way can be
  // checked, not just the last.
  const JournalFolder folder{RealSystemCalls(), base / "state/deeper/vellicor"};
  const auto made = OpenJournalFolder(folder, true);
  ASSERT_TRUE(made.ok()) << FaultText(folder.path, made.error()).English();
  for (const char* path : {"state", "state/deeper", "state/deeper/vellicor"}) {
    EXPECT_EQ(ModeOf(base / path), 0700u) << path;
  }
  EXPECT_EQ(ModeOf(base.Path()), 0755u) << "an existing parent is left as it was";

  // A folder of ours that others may read is made private again.
  ::chmod(folder.path.c_str(), 0755);
  ASSERT_TRUE(OpenJournalFolder(folder, true).ok());
  EXPECT_EQ(ModeOf(folder.path), 0700u);

  // With false as the second argument a missing folder is an error, ENOENT, and must not be
  // created as a side effect.
  const JournalFolder elsewhere{RealSystemCalls(), base / "not-made"};
  const auto missing = OpenJournalFolder(elsewhere, false);
  ASSERT_FALSE(missing.ok());
  EXPECT_EQ(missing.error().system_error.number, ENOENT);
  EXPECT_FALSE(testing::Exists(elsewhere.path));
}

TEST(JournalFolderTest, OnlyTheNewestRunsAreKeptWithTheirUndos) {
  testing::TempFolder base;
  std::string journal;
  AppendRunHeader(journal, Now());
  // Three runs more than are kept: runs 1 to 3 are the surplus, but run 1 is locked below, so just
  // 2 and 3 go.
  for (std::uint64_t run = 1; run <= kKeptRuns + 3; ++run) {
    WriteFile(base / RunFileName(run), journal);
  }
  // Undo 2 must go with its run, while undo 40 stays because run 40 is among those kept; this
  // needs kKeptRuns to be at least 37 and below 96.
  WriteFile(base / UndoFileName(2), "");
  WriteFile(base / UndoFileName(40), "");
  WriteFile(base / UndoFileName(99), "");  // its run is gone
  WriteFile(base / "notes.txt", "");
  WriteFile(base / "1.run", "");  // not a name that Vellicor writes
  // Plans that a crash left unnamed, and one being written now.
  WriteFile(base / ".vellicor-0123456789abcdef.tmp", "");
  WriteFile(base / HiddenTemporaryName(), "");
  WriteFile(base / ".vellicor-fedcba9876543210.tmp", "");
  // A run still going on, or being undone, holds its journal.
  const OwnedFd held(RealSystemCalls(), ::open((base / RunFileName(1)).c_str(), O_RDONLY));
  // A flock belongs to the open file, so even a second open in this same process meets it. Both
  // descriptors must stay open until the removal has run, as closing them drops the locks.
  ASSERT_EQ(::flock(held.get(), LOCK_SH), 0);
  const OwnedFd writing(RealSystemCalls(),
                        ::open((base / ".vellicor-fedcba9876543210.tmp").c_str(), O_RDONLY));
  ASSERT_EQ(::flock(writing.get(), LOCK_SH), 0);

  const OwnedFd folder(RealSystemCalls(), ::open(base.Path().c_str(), O_RDONLY | O_DIRECTORY));
  RemoveOldJournals(RealSystemCalls(), folder.get());

  Names expected = {".vellicor-fedcba9876543210.tmp", "1.run", RunFileName(1), UndoFileName(40),
                    "notes.txt"};
  // The kept runs start at 4; the locked run 1 is listed above and comes on top of the kKeptRuns
  // newest.
  for (std::uint64_t run = 4; run <= kKeptRuns + 3; ++run) expected.push_back(RunFileName(run));
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(FolderNames(base.Path()), expected);
}

}  // namespace
}  // namespace vellicor
