#include "rename/journal/undo_run.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>

#include "rename/files/owned_fd.h"
#include "rename/job/in_memory_job.h"
#include "rename/journal/journal_names.h"
#include "tests/rename/correction_phase.h"
#include "tests/rename/journal_files.h"
#include "tests/rename/moving_files.h"
#include "tests/rename/run_files.h"
#include "tests/rename/scripted_calls.h"
#include "tests/support/scoped_mount.h"

namespace vellicor {
namespace {

using testing::UndoState;
using Rows = std::vector<std::string>;
using Failures = std::vector<std::pair<std::string, std::string>>;
using testing::FolderNames;
using testing::ReadFile;
using testing::RunFiles;
using testing::StateOf;
using testing::WriteFile;

// Replaces the file with a new one of the same size: another inode.
void ReplaceKeepingSize(const std::string& path) {
  const std::string content = ReadFile(path);
  WriteFile(path + ".new", std::string(content.size(), 'x'));
  ASSERT_EQ(::rename((path + ".new").c_str(), path.c_str()), 0);
}

TEST(UndoRunTest, TakesTheLastRunBackWholeThenTheOneBefore) {
  RunFiles files;
  EXPECT_EQ(files.Undo().why, "no run is recorded in " + files.Journals().path);

  files.Make({"a.it", "b.it", "c.it", "x.it"});
  const auto before = StateOf(files.Folder());
  // Each row frees the name that the next one takes: only the reverse order
  // can take them back.
  files.Run({"c.it", "b.it", "a.it", "x.it"}, {"d.it", "c.it", "b.it", "x.it"});
  const auto after_first = StateOf(files.Folder());
  files.Run({"b.it", "d.it"}, {"Song.IT", "sub/D.IT"});  // the second fails: no folder sub

  auto undo = files.Undo();
  EXPECT_EQ(undo.state, UndoState::kUndone);
  EXPECT_EQ(undo.restored, 1u);
  EXPECT_TRUE(undo.failed.empty());
  EXPECT_TRUE(undo.failed.empty());
  EXPECT_EQ(StateOf(files.Folder()), after_first);

  undo = files.Undo();
  EXPECT_EQ(undo.restored, 3u);
  EXPECT_TRUE(undo.failed.empty());
  EXPECT_EQ(StateOf(files.Folder()), before);

  undo = files.Undo();
  EXPECT_EQ(undo.state, UndoState::kNothingToUndo);
  EXPECT_EQ(undo.why, "every run recorded in " + files.Journals().path + " is undone already");
  EXPECT_EQ(StateOf(files.Folder()), before);
}

TEST(UndoRunTest, AFileThatIsNotTheOneMovedIsReportedAndTheOthersComeBack) {
  RunFiles files;
  files.Make({"a.it", "b.it", "c.it", "d.it", "e.it"});
  files.Run({"a.it", "b.it", "c.it", "d.it", "e.it"}, {"A.IT", "B.IT", "C.IT", "D.IT", "E.IT"});
  ReplaceKeepingSize(files.At("A.IT"));
  WriteFile(files.At("B.IT"), "content of b.it, changed since");
  std::filesystem::remove(files.At("C.IT"));
  WriteFile(files.At("d.it"), "a new file under the old name");

  const auto undo = files.Undo();
  EXPECT_EQ(undo.state, UndoState::kUndone);
  EXPECT_EQ(undo.restored, 1u);
  EXPECT_FALSE(undo.failed.empty());
  // Last move first.
  EXPECT_EQ(undo.failed, (Failures{{files.At("D.IT"), files.At("d.it")},
                                   {files.At("C.IT"), files.At("c.it")},
                                   {files.At("B.IT"), files.At("b.it")},
                                   {files.At("A.IT"), files.At("a.it")}}));
  EXPECT_EQ(FolderNames(files.Folder()), (Rows{"A.IT", "B.IT", "D.IT", "d.it", "e.it"}));
  EXPECT_EQ(ReadFile(files.At("d.it")), "a new file under the old name");
  EXPECT_EQ(ReadFile(files.At("e.it")), "content of e.it");
  // d.it's file is still there: the run stays partly undone until it can go back too.
  std::filesystem::remove(files.At("d.it"));
  const auto again = files.Undo();
  EXPECT_EQ(again.restored, 1u);
  EXPECT_EQ(again.failed.size(), 3u) << "A.IT, B.IT and C.IT are still not the files moved";
  EXPECT_EQ(ReadFile(files.At("d.it")), "content of d.it");
  EXPECT_EQ(files.Undo().state, UndoState::kNothingToUndo);
}

// Two modules of one size and one modification time, whose new names the user swapped by hand.
TEST(UndoRunTest, FilesOfOneSizeAndTimeSwappedByHandAreNeverTakenForEachOther) {
  testing::TempFolder other("/dev/shm");
  const struct {
    const char* what;
    bool onto_other_file_system;
    bool remounted;  // the disk seen again under another device number
  } cases[] = {
      {"in their folder, after the disk was mounted again", false, true},
      {"moved onto another file system", true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RunFiles files;
    files.Make({"a.it", "b.it"});
    const struct timespec one_time[2] = {{1'600'000'000, 0}, {1'600'000'000, 0}};
    for (const char* name : {"a.it", "b.it"}) {
      ASSERT_EQ(::utimensat(AT_FDCWD, files.At(name).c_str(), one_time, 0), 0);
    }
    const std::string to_a = c.onto_other_file_system ? other / "A.IT" : files.At("A.IT");
    const std::string to_b = c.onto_other_file_system ? other / "B.IT" : files.At("B.IT");
    files.Run({"a.it", "b.it"}, {to_a, to_b});
    ASSERT_EQ(::rename(to_a.c_str(), (to_a + ".swap").c_str()), 0);
    ASSERT_EQ(::rename(to_b.c_str(), to_a.c_str()), 0);
    ASSERT_EQ(::rename((to_a + ".swap").c_str(), to_b.c_str()), 0);
    if (c.remounted) {
      const std::string path = files.JournalPath(RunFileName(1));
      Journal run = testing::ReadJournalFile(path);
      for (JournalEntry& entry : run.entries) ++entry.identity->device;
      WriteFile(path, WriteJournal(run, RunFileName(1)), 0600);
    }

    const auto undo = files.Undo();
    EXPECT_EQ(undo.restored, 0u);
    EXPECT_EQ(undo.failed, (Failures{{to_b, files.At("b.it")}, {to_a, files.At("a.it")}}));
    EXPECT_TRUE(testing::Exists(to_a) && ReadFile(to_a) == "content of b.it");
    EXPECT_TRUE(testing::Exists(to_b) && ReadFile(to_b) == "content of a.it");
    std::filesystem::remove(other / "A.IT");
    std::filesystem::remove(other / "B.IT");
  }
}

TEST(UndoRunTest, ANameTypedWithoutAFolderStaysInTheFilesFolderAndIsUndoneFromAnywhere) {
  RunFiles files;
  files.Make({"a.it"});
  testing::TempFolder elsewhere;
  {
    // The run from another working folder than the file's.
    const OwnedFd back(RealSystemCalls(), ::open(".", O_RDONLY | O_DIRECTORY));
    ASSERT_EQ(::chdir(elsewhere.Path().c_str()), 0);
    InMemoryJob job(SystemFileServices(), &files.Journals());
    testing::EnterCorrectionPhase(job, {files.At("a.it")}, {files.At("a.it")});
    testing::SelectFirstNewName(job);
    job.SetCorrectionText("Theme Chip.IT");
    ApplyCorrection(job);
    const MoveReport report = RenameAll(job);
    EXPECT_EQ(report.moved, 1u);
    ASSERT_EQ(::fchdir(back.get()), 0);
    EXPECT_EQ(job.Notices(), Rows{"1 Files Renamed."});
  }
  EXPECT_EQ(FolderNames(files.Folder()), Rows{"Theme Chip.IT"});
  EXPECT_EQ(FolderNames(elsewhere.Path()), Rows{});
  const Journal run = testing::ReadJournalFile(files.JournalPath(RunFileName(1)));
  EXPECT_EQ(run.entries.at(0).to, files.At("Theme Chip.IT"));

  const auto undo = files.Undo();
  EXPECT_TRUE(undo.failed.empty());
  EXPECT_EQ(undo.state, UndoState::kUndone);
  EXPECT_EQ(ReadFile(files.At("a.it")), "content of a.it");
}

TEST(UndoRunTest, AFileMovedOntoAnotherFileSystemIsKnownByItsSizeAndTime) {
  RunFiles files;
  testing::TempFolder other("/dev/shm");
  struct stat here {
  }, there{};
  ASSERT_EQ(::stat(files.Folder().c_str(), &here), 0);
  ASSERT_EQ(::stat(other.Path().c_str(), &there), 0);
  if (here.st_dev == there.st_dev) GTEST_SKIP() << "/dev/shm is on the temporary folder's disk";
  files.Make({"a.it", "b.it"});
  const auto before = StateOf(files.Folder());
  files.Run({"a.it", "b.it"}, {other / "A.IT", other / "B.IT"});
  ASSERT_EQ(FolderNames(other.Path()), (Rows{"A.IT", "B.IT"}));
  // Same size and content, but written again since: not the file that was moved.
  const struct timespec written_since[2] = {{0, UTIME_OMIT}, {1'000'000'000, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, (other / "B.IT").c_str(), written_since, 0), 0);

  const auto undo = files.Undo();
  EXPECT_EQ(undo.restored, 1u);
  EXPECT_EQ(undo.failed, (Failures{{other / "B.IT", files.At("b.it")}}));
  EXPECT_EQ(StateOf(files.Folder()), (testing::FolderState{{"a.it", before.at("a.it")}}));
}

TEST(UndoRunTest, AMarkedFileThatWasNotThereWhenTheRunBeganIsNotTakenBack) {
  // Appears between the examination of the plan and its move.
  class AppearingFiles final : public testing::MovingFiles {
   public:
    Status MoveWithoutReplacing(const std::string& from, const std::string& to) override {
      if (!testing::Exists(from)) WriteFile(from, "appeared");
      return SystemFileServices().MoveWithoutReplacing(from, to);
    }
  } appearing;
  RunFiles files;
  files.Run({"late.it"}, {"Late.IT"}, appearing);
  const auto undo = files.Undo();
  EXPECT_EQ(undo.failed, (Failures{{files.At("Late.IT"), files.At("late.it")}}));
  EXPECT_EQ(FolderNames(files.Folder()), Rows{"Late.IT"});
}

TEST(UndoRunTest, AJournalThatCannotBeReadRefusesTheUndoWithTheLineAtFault) {
  RunFiles files;
  files.Make({"a.it", "b.it", "c.it"});
  files.Run({"a.it", "b.it", "c.it"}, {"A.IT", "B.IT", "C.IT"});
  const std::string run_path = files.JournalPath(RunFileName(1));
  const std::string undo_path = files.JournalPath(UndoFileName(1));
  const std::string journal = ReadFile(run_path);
  const auto start_of_line = [&](int line) {
    std::size_t at = 0;
    for (int i = 1; i < line; ++i) at = journal.find('\n', at) + 1;
    return at;
  };
  std::string flipped = journal;
  flipped[start_of_line(3) + 8] ^= 1;
  // The first entry with its birth time, where the file system keeps one; the rest sealed
  // anew, so that the lines' chain holds and the entry's absence is what is found.
  const std::string missing_entry = SealedJournal(
      journal.substr(0, start_of_line(2)) + journal.substr(journal.find("\nentry\t1\t") + 1),
      RunFileName(1));
  struct Case {
    const char* what;
    std::string run;
    std::string undo;  // empty: none
    std::string why;
  };
  const Case cases[] = {
      {"a byte changed", flipped, "", run_path + ":3: the checksum does not match"},
      {"an entry lost", missing_entry, "", run_path + ":2: entry 0 was expected"},
      {"an undo of another run", journal,
       ChecksummedLine("vellicor-journal\t1\tundo\t1.000000000\t00000002.run"),
       undo_path + ":1: this undo belongs to another run"},
      {"an undo of an entry that the run does not have", journal,
       ChecksummedLine("vellicor-journal\t1\tundo\t1.000000000\t00000001.run") +
           ChecksummedLine("restored\t3"),
       undo_path + ":2: the run has no entry 3"},
      {"an undo's journal in place of the run's",
       ChecksummedLine("vellicor-journal\t1\tundo\t1.000000000\t00000001.run"), "",
       run_path + ":1: this is the journal of an undo, not of a run"},
  };
  const auto before = StateOf(files.Folder());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile(run_path, c.run, 0600);
    std::filesystem::remove(undo_path);
    if (!c.undo.empty()) WriteFile(undo_path, c.undo, 0600);
    const auto undo = files.Undo();
    EXPECT_EQ(undo.state, UndoState::kRefused);
    EXPECT_EQ(undo.why, c.why);
    EXPECT_EQ(StateOf(files.Folder()), before);
    EXPECT_EQ(ReadFile(run_path), c.run);
    EXPECT_EQ(testing::Exists(undo_path), !c.undo.empty());
  }
}

TEST(UndoRunTest, ARunStillGoingOnOrAnotherUndoGoingOnStopsTheUndo) {
  RunFiles files;
  files.Make({"a.it"});
  files.Run({"a.it"}, {"A.IT"});
  struct Case {
    std::string held;  // as the program that holds it while it works
    int lock;
    std::string why;
  };
  const Case cases[] = {
      {files.JournalPath(RunFileName(1)), LOCK_SH,
       "the run of " + files.JournalPath(RunFileName(1)) + " is still going on"},
      {files.Journals().path, LOCK_EX, "another undo is going on in " + files.Journals().path},
  };
  for (const Case& c : cases) {
    const OwnedFd held(RealSystemCalls(), ::open(c.held.c_str(), O_RDONLY));
    ASSERT_EQ(::flock(held.get(), c.lock), 0);
    const auto undo = files.Undo();
    EXPECT_EQ(undo.state, UndoState::kRefused);
    EXPECT_EQ(undo.why, c.why);
    EXPECT_EQ(FolderNames(files.Folder()), Rows{"A.IT"});
  }
  EXPECT_EQ(files.Undo().restored, 1u) << "once they are done, the undo goes ahead";
}

TEST(UndoRunTest, AnUndoThatCannotKeepItsOwnJournalMovesNothing) {
  testing::ScriptedCalls calls;
  RunFiles files(calls);
  files.Make({"a.it"});
  files.Run({"a.it"}, {"A.IT"});
  calls.openat = [&](int dir, const char* name, int flags, mode_t mode) {
    const bool writing = (flags & (O_WRONLY | O_RDWR)) != 0;
    if (writing && std::strstr(name, ".undo") != nullptr) return testing::Fail(EROFS);
    return calls.real().Openat(dir, name, flags, mode);
  };
  const auto undo = files.Undo();
  EXPECT_EQ(undo.state, UndoState::kRefused);
  EXPECT_EQ(undo.why, "the journal " + files.JournalPath(UndoFileName(1)) +
                          " cannot be made (Read-only file system)");
  EXPECT_EQ(FolderNames(files.Folder()), Rows{"A.IT"});
}

// A file that cannot be reached now is not given up: the undo leaves it, and the next one
// brings it back once it can be reached again.
TEST(UndoRunTest, FilesOutOfReachAreLeftForTheNextUndo) {
  using testing::Fail;
  // A look into the folder, by a path under it or by a name in a descriptor of it.
  const auto into = [](int dir, const char* name, const std::string& folder) {
    struct stat at {
    }, of{};
    return std::string_view(name).starts_with(folder) ||
           (dir >= 0 && ::fstat(dir, &at) == 0 && ::stat(folder.c_str(), &of) == 0 &&
            at.st_dev == of.st_dev && at.st_ino == of.st_ino);
  };
  const auto denied = [into](int err) {
    return [err, into](testing::ScriptedCalls& calls, const std::string& folder) {
      calls.fstatat = [&calls, folder, err, into](int dir, const char* name, struct stat* status,
                                                  int flags) {
        if (into(dir, name, folder)) return Fail(err);
        return calls.real().Fstatat(dir, name, status, flags);
      };
      calls.statx = [&calls, folder, err, into](int dir, const char* name, int flags, unsigned mask,
                                                struct statx* status) {
        if (into(dir, name, folder)) return Fail(err);
        return calls.real().Statx(dir, name, flags, mask, status);
      };
    };
  };
  const struct {
    const char* what;
    std::function<void(testing::ScriptedCalls&, const std::string& folder)> away;
    std::function<void(testing::ScriptedCalls&, const std::string& folder)> back;
  } cases[] = {
      {"its folder gone, as when its disk is unmounted",
       [](testing::ScriptedCalls&, const std::string& folder) {
         std::filesystem::rename(folder, folder + ".away");
       },
       [](testing::ScriptedCalls&, const std::string& folder) {
         std::filesystem::rename(folder + ".away", folder);
       }},
      {"access denied", denied(EACCES), {}},
      {"an I/O error", denied(EIO), {}},
      {"no such device", denied(ENODEV), {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing::ScriptedCalls calls;
    RunFiles files(calls);
    files.Make({"a.it", "b.it"});
    files.Run({"a.it", "b.it"}, {"A.IT", "B.IT"});
    c.away(calls, files.Folder());
    const auto first = files.Undo();
    EXPECT_EQ(first.state, UndoState::kUndone) << first.why;
    EXPECT_EQ(first.restored, 0U);
    EXPECT_EQ(first.failed, (Failures{{files.At("B.IT"), files.At("b.it")},
                                      {files.At("A.IT"), files.At("a.it")}}));
    EXPECT_EQ(testing::ReadJournalFile(files.JournalPath(UndoFileName(1))).left, 2U);

    calls.fstatat = nullptr;
    calls.statx = nullptr;
    if (c.back) c.back(calls, files.Folder());
    const auto second = files.Undo();
    EXPECT_EQ(second.state, UndoState::kUndone) << second.why;
    EXPECT_EQ(second.restored, 2U);
    EXPECT_EQ(FolderNames(files.Folder()), (Rows{"a.it", "b.it"}));
  }
}

// Once a file is found to be the one moved, its move back goes to the folders it was found in
// and is to go back to: a folder swapped for a link to another (`mv mods mods.real; ln -s other
// mods`) between the check and the move, or between two files of the folder, cannot turn the
// move onto the other folder's file of the same name.
TEST(UndoRunTest, AFolderSwappedForALinkDuringTheUndoCannotRedirectItsMoves) {
  using Moves = std::vector<std::pair<std::string, std::string>>;
  const struct {
    const char* what;
    Moves moves;
    // The swap comes just before the rename of `before`, or just after that of `after`.
    const char* before;
    const char* after;
    std::map<std::string, Rows> left;  // by folder; "other" is what the link leads to
  } cases[] = {
      {"between the check and the move",
       {{"mods/a.it", "mods/A.IT"}, {"mods/b.it", "mods/B.IT"}},
       "B.IT",
       "",
       {{"mods.real", {"a.it", "b.it"}}, {"other", {"A.IT", "B.IT"}}}},
      {"between two files of the folder",
       {{"mods/a.it", "mods/A.IT"}, {"mods/b.it", "mods/B.IT"}},
       "",
       "B.IT",
       {{"mods.real", {"a.it", "b.it"}}, {"other", {"A.IT", "B.IT"}}}},
      {"the folder the file goes back to, between the check and the move",
       {{"mods/b.it", "dest/B.IT"}},
       "B.IT",
       "",
       {{"mods.real", {"a.it", "b.it"}}, {"dest", {}}, {"other", {"A.IT", "B.IT"}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing::ScriptedCalls calls;
    RunFiles files(calls);
    for (const char* folder : {"mods", "dest", "other"}) {
      std::filesystem::create_directory(files.At(folder));
    }
    files.Make({"mods/a.it", "mods/b.it", "other/A.IT", "other/B.IT"});
    Rows sources, new_names;
    for (const auto& [from, to] : c.moves) {
      sources.push_back(from);
      new_names.push_back(to);
    }
    files.Run(sources, new_names);
    bool swapped = false;
    const auto swap = [&] {
      swapped = true;
      std::filesystem::rename(files.At("mods"), files.At("mods.real"));
      std::filesystem::create_directory_symlink(files.At("other"), files.At("mods"));
    };
    calls.renameat2 = [&](int old_dir, const char* old_name, int new_dir, const char* new_name,
                          unsigned flags) {
      const bool moving = std::string_view(old_name).ends_with(c.before);
      if (!swapped && *c.before != '\0' && moving) swap();
      const int renamed = calls.real().Renameat2(old_dir, old_name, new_dir, new_name, flags);
      if (!swapped && *c.after != '\0' && std::string_view(old_name).ends_with(c.after)) swap();
      return renamed;
    };
    PosixFileServices undo_files(calls);
    const auto undo = files.Undo(undo_files);
    EXPECT_TRUE(swapped);
    EXPECT_EQ(undo.restored, c.moves.size());
    EXPECT_TRUE(undo.failed.empty());
    for (const auto& [folder, left] : c.left) {
      EXPECT_EQ(FolderNames(files.At(folder)), left) << folder;
    }
    EXPECT_EQ(ReadFile(files.At("other/B.IT")), "content of other/B.IT");
    EXPECT_EQ(ReadFile(files.At("mods.real/b.it")), "content of mods/b.it");
  }
}

// Each folder is opened once for each stretch of entries in it, so that an undo over many
// folders holds at most two at once (where the files are, where they go back) and none once it
// has ended.
TEST(UndoRunTest, FoldersAreHeldOpenOnePairAtATimeAndClosedAtTheEnd) {
  constexpr int kFolders = 30;
  testing::ScriptedCalls calls;
  RunFiles files(calls);
  std::filesystem::create_directory(files.At("gathered"));
  Rows sources, new_names;
  for (int i = 0; i < kFolders; ++i) {
    // Appended, not "f" + ...: GCC 12 warns falsely of overlapping bytes there (-Wrestrict).
    std::string sub = "f";
    sub += std::to_string(i);
    std::filesystem::create_directory(files.At(sub));
    files.Make({sub + "/a.it", sub + "/b.it"});
    sources.insert(sources.end(), {sub + "/a.it", sub + "/b.it"});
    new_names.insert(new_names.end(), {sub + "/A.IT", "gathered/B" + std::to_string(i) + ".IT"});
  }
  files.Run(sources, new_names);
  int looked_into = 0;
  calls.openat = [&](int dir, const char* name, int flags, mode_t mode) {
    if ((flags & O_DIRECTORY) != 0 && std::string_view(name).starts_with(files.Folder())) {
      ++looked_into;
    }
    return calls.real().Openat(dir, name, flags, mode);
  };
  const auto open_descriptors = [] {
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                         std::filesystem::directory_iterator());
  };
  const auto open_before = open_descriptors();
  testing::FolderCountingFiles counted;
  const auto undo = files.Undo(counted);
  EXPECT_EQ(undo.restored, 2U * kFolders);
  EXPECT_TRUE(undo.failed.empty());
  EXPECT_TRUE(FolderNames(files.At("gathered")).empty());
  EXPECT_EQ(counted.most_held, 2U);
  EXPECT_TRUE(counted.held.empty());
  EXPECT_EQ(counted.opened, kFolders + 1);
  EXPECT_EQ(looked_into, kFolders + 1);
  EXPECT_EQ(open_descriptors(), open_before);
}

TEST(UndoRunTest, FilesOnADiskUnmountedUnderTheirFolderAreLeftForTheNextUndo) {
  RunFiles files;
  std::string why_not;
  auto disk = testing::ScopedMount::Tmpfs(files.Folder(), "1M", why_not);
  if (disk == nullptr) GTEST_SKIP() << why_not;
  files.Make({"a.it"});
  files.Run({"a.it"}, {"A.IT"});
  disk.reset();
  // The mount point is there, empty, on the file system below.
  const auto first = files.Undo();
  EXPECT_EQ(first.failed, (Failures{{files.At("A.IT"), files.At("a.it")}}));
  EXPECT_EQ(testing::ReadJournalFile(files.JournalPath(UndoFileName(1))).left, 1U);
}

// ext4 gives a freed inode to the next new file: a copy put under the new path with the old
// size and time (`rm; cp; touch -d`) then has the moved file's inode, size and time, but a
// birth of its own.
TEST(UndoRunTest, ANewFileInTheMovedFilesInodeIsNotTakenBack) {
  testing::ScriptedCalls calls;
  RunFiles files(calls);
  files.Make({"a.it"});
  files.Run({"a.it"}, {"A.IT"});
  struct statx found {};
  ASSERT_EQ(::statx(AT_FDCWD, files.At("A.IT").c_str(), 0, STATX_BTIME, &found), 0);
  if ((found.stx_mask & STATX_BTIME) == 0) GTEST_SKIP() << "no birth times on this file system";
  calls.statx = [&calls](int dir, const char* name, int flags, unsigned mask,
                         struct statx* status) {
    const int done = calls.real().Statx(dir, name, flags, mask, status);
    if (done == 0 && std::string_view(name).ends_with("A.IT")) status->stx_btime.tv_sec += 1;
    return done;
  };
  const auto undo = files.Undo();
  EXPECT_EQ(undo.restored, 0U);
  EXPECT_EQ(undo.failed, (Failures{{files.At("A.IT"), files.At("a.it")}}));
  EXPECT_EQ(FolderNames(files.Folder()), Rows{"A.IT"});
}

// Where the file system keeps no birth time (ext4 with 128-byte inodes), the inode's
// generation, which ext4 gives a freed inode anew, tells the new file apart.
TEST(UndoRunTest, WithoutABirthTimeTheInodesGenerationTellsANewFileInTheMovedFilesInode) {
  const struct {
    const char* what;
    unsigned generation_at_undo;
    std::size_t restored;
  } cases[] = {
      {"the same file", 7, 1},
      {"a new file in its inode", 8, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing::ScriptedCalls calls;
    calls.statx = [&calls](int dir, const char* name, int flags, unsigned mask,
                           struct statx* status) {
      const int done = calls.real().Statx(dir, name, flags, mask, status);
      if (done == 0) status->stx_mask &= ~STATX_BTIME;
      return done;
    };
    unsigned generation = 7;
    std::vector<bool> asked_of_regular_files;
    calls.inode_generation = [&](int fd, unsigned* given) {
      struct stat status {};
      asked_of_regular_files.push_back(::fstat(fd, &status) == 0 && S_ISREG(status.st_mode));
      *given = generation;
      return 0;
    };
    RunFiles files(calls);
    files.Make({"a.it"});
    files.Run({"a.it"}, {"A.IT"});
    const Journal run = testing::ReadJournalFile(files.JournalPath(RunFileName(1)));
    ASSERT_EQ(run.entries.size(), 1U);
    ASSERT_TRUE(run.entries[0].identity);
    EXPECT_EQ(run.entries[0].identity->generation, 7U);
    generation = c.generation_at_undo;
    const auto undo = files.Undo();
    EXPECT_EQ(undo.restored, c.restored);
    EXPECT_EQ(FolderNames(files.Folder()), c.restored == 1 ? Rows{"a.it"} : Rows{"A.IT"});
    EXPECT_EQ(std::count(asked_of_regular_files.begin(), asked_of_regular_files.end(), false), 0);
  }
}

// The same on a real ext4 without birth times: `rm; cp; touch -d` puts a new file into the
// freed inode with the moved file's size and time, and ext4 gives it a new generation.
TEST(UndoRunTest, OnExt4WithoutBirthTimesACopyInTheFreedInodeIsNotTakenBack) {
  RunFiles files;
  testing::TempFolder scratch;
  std::string why_not;
  auto disk = testing::ScopedMount::Ext4WithoutBirthTimes(scratch.Path(), files.Folder(), why_not);
  if (disk == nullptr) GTEST_SKIP() << why_not;
  files.Make({"a.it"});
  files.Run({"a.it"}, {"A.IT"});
  const Journal run = testing::ReadJournalFile(files.JournalPath(RunFileName(1)));
  ASSERT_EQ(run.entries.size(), 1U);
  ASSERT_TRUE(run.entries[0].identity);
  EXPECT_FALSE(run.entries[0].identity->born);
  ASSERT_TRUE(run.entries[0].identity->generation) << "ext4 keeps inode generations";
  const std::string moved = files.At("A.IT");
  const std::string content = ReadFile(moved);
  ASSERT_EQ(::unlink(moved.c_str()), 0);
  WriteFile(moved, std::string(content.size(), 'x'));
  const struct timespec times[2] = {
      {run.entries[0].identity->modified.seconds, run.entries[0].identity->modified.nanoseconds},
      {run.entries[0].identity->modified.seconds, run.entries[0].identity->modified.nanoseconds}};
  ASSERT_EQ(::utimensat(AT_FDCWD, moved.c_str(), times, 0), 0);
  ASSERT_EQ(testing::IdentityOf(moved), *run.entries[0].identity) << "the freed inode was reused";

  const auto undo = files.Undo();
  EXPECT_EQ(undo.restored, 0U);
  EXPECT_EQ(undo.failed, (Failures{{moved, files.At("a.it")}}));
  EXPECT_EQ(FolderNames(files.Folder()), (Rows{"A.IT", "lost+found"}));
}

// On FUSE even the open to ask for the generation goes through the daemon, for an answer that
// tells nothing: exFAT keeps no birth time, and its files are not asked.
TEST(UndoRunTest, FilesOnFuseAreNotAskedForTheirGeneration) {
  testing::ScriptedCalls calls;
  int asked = 0;
  calls.inode_generation = [&](int fd, unsigned* generation) {
    ++asked;
    return calls.real().InodeGeneration(fd, generation);
  };
  RunFiles files(calls);
  testing::TempFolder scratch;
  std::string why_not;
  auto disk = testing::ScopedMount::Exfat(scratch.Path(), files.Folder(), why_not);
  if (disk == nullptr) GTEST_SKIP() << why_not;
  files.Make({"a.it", "b.it"});
  files.Run({"a.it", "b.it"}, {"A.IT", "B.IT"});
  EXPECT_EQ(files.Undo().restored, 2U);
  EXPECT_EQ(asked, 0);
}

}  // namespace
}  // namespace vellicor
