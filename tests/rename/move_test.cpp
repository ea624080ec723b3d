// The move within one file system: every way it can take, and that none of
// them ever replaces what exists under the target name.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "rename/files/posix_file_services.h"
#include "rename/files/posix_move.h"
#include "tests/rename/scripted_calls.h"
#include "tests/support/file_tree.h"
#include "tests/support/temp_folder.h"

namespace vellicor {
namespace {

using Names = std::vector<std::string>;
using testing::ContentMultiset;
using testing::Exists;
using testing::Fail;
using testing::FolderNames;
using testing::ModeOf;
using testing::ReadFile;
using testing::ScriptedCalls;
using testing::WriteFile;

// The ways of renaming without replacing, from the best the file system may
// offer down to the last resort.
enum class Way { kRenameFlag, kLinkThenUnlink, kPlaceholder };

std::string WayName(const ::testing::TestParamInfo<Way>& info) {
  switch (info.param) {
    case Way::kRenameFlag: return "RenameFlag";
    case Way::kLinkThenUnlink: return "LinkThenUnlink";
    case Way::kPlaceholder: return "Placeholder";
  }
  return "";
}

class MoveWayTest : public ::testing::TestWithParam<Way> {
 protected:
  testing::TempFolder folder;
  ScriptedCalls calls;

  void SetUp() override {
    // What a file system without the flag (FUSE, NFS) and one without hard
    // links either (FAT, exFAT) answer.
    if (GetParam() != Way::kRenameFlag) {
      calls.renameat2 = [](int, const char*, int, const char*, unsigned) { return Fail(EINVAL); };
    }
    if (GetParam() == Way::kPlaceholder) {
      calls.linkat = [](int, const char*, int, const char*, int) { return Fail(EPERM); };
    }
    WriteFile(At("a.it"), "the module", 0640);
  }

  std::string At(const std::string& name) const { return folder / name; }
  int Move(const std::string& from, const std::string& to) {
    return ErrorNumber(MoveWithoutReplacing(calls, At(from), At(to)));
  }
};

INSTANTIATE_TEST_SUITE_P(Ways, MoveWayTest,
                         ::testing::Values(Way::kRenameFlag, Way::kLinkThenUnlink,
                                           Way::kPlaceholder),
                         WayName);

TEST_P(MoveWayTest, MovesInTheFolderAndIntoAnotherFolder) {
  std::filesystem::create_directory(At("sub"));
  const auto before = ContentMultiset({folder.Path()});
  ASSERT_EQ(Move("a.it", "Tune.IT"), 0);
  ASSERT_EQ(Move("Tune.IT", "sub/Tune.IT"), 0);
  EXPECT_EQ(FolderNames(folder.Path()), Names{"sub"});
  EXPECT_EQ(FolderNames(At("sub")), Names{"Tune.IT"});
  EXPECT_EQ(ReadFile(At("sub/Tune.IT")), "the module");
  EXPECT_EQ(ModeOf(At("sub/Tune.IT")), 0640U);
  EXPECT_EQ(ContentMultiset({folder.Path()}), before);
}

// Given open folders, every way reaches those folders by their descriptors: a link to another
// folder put in the place of either path since cannot redirect the move.
TEST_P(MoveWayTest, ByFolderReachesTheFoldersOpenedWhateverStandsAtTheirPathsNow) {
  for (const char* made : {"from", "to", "decoy"}) std::filesystem::create_directory(At(made));
  std::filesystem::rename(At("a.it"), At("from/a.it"));
  WriteFile(At("decoy/a.it"), "the decoy");
  const int from = ::open(At("from").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  const int to = ::open(At("to").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(from, 0);
  ASSERT_GE(to, 0);
  for (const char* swapped : {"from", "to"}) {
    std::filesystem::rename(At(swapped), At(std::string(swapped) + ".real"));
    std::filesystem::create_directory_symlink(At("decoy"), At(swapped));
  }
  KnownFolderNames known;
  EXPECT_EQ(ErrorNumber(MoveWithoutReplacingAt(calls, known, from, "a.it", to, "Tune.IT")), 0);
  EXPECT_EQ(FolderNames(At("from.real")), Names{});
  EXPECT_EQ(FolderNames(At("to.real")), Names{"Tune.IT"});
  EXPECT_EQ(ReadFile(At("to.real/Tune.IT")), "the module");
  EXPECT_EQ(FolderNames(At("decoy")), Names{"a.it"});
  ::close(from);
  ::close(to);
}

TEST_P(MoveWayTest, NeverReplacesAnExistingFileFolderOrLink) {
  WriteFile(At("file.IT"), "another module");
  std::filesystem::create_directory(At("folder.IT"));
  WriteFile(At("folder.IT/inside"), "inside the folder");
  std::filesystem::create_symlink("nowhere", At("dangling.IT"));
  std::filesystem::create_symlink("file.IT", At("link.IT"));
  const auto names = FolderNames(folder.Path());
  const auto before = ContentMultiset({folder.Path()});

  for (const std::string target : {"file.IT", "folder.IT", "dangling.IT", "link.IT"}) {
    SCOPED_TRACE(target);
    EXPECT_EQ(Move("a.it", target), EEXIST);
    EXPECT_EQ(FolderNames(folder.Path()), names);
    EXPECT_EQ(ContentMultiset({folder.Path()}), before);
  }
  EXPECT_EQ(ReadFile(At("a.it")), "the module");
  EXPECT_EQ(ReadFile(At("file.IT")), "another module");
  EXPECT_EQ(FolderNames(At("folder.IT")), Names{"inside"});
  EXPECT_EQ(std::filesystem::read_symlink(At("dangling.IT")), "nowhere");
  EXPECT_EQ(std::filesystem::read_symlink(At("link.IT")), "file.IT");
}

TEST_P(MoveWayTest, ATargetCreatedJustBeforeTheDecisiveStepIsNotReplaced) {
  const std::string target = At("Tune.IT");
  auto other_program_writes_target = [&] { WriteFile(target, "the other program's"); };
  switch (GetParam()) {
    case Way::kRenameFlag:
      calls.renameat2 = [&](int od, const char* o, int nd, const char* n, unsigned f) {
        other_program_writes_target();
        return calls.real().Renameat2(od, o, nd, n, f);
      };
      break;
    case Way::kLinkThenUnlink:
      calls.linkat = [&](int od, const char* o, int nd, const char* n, int f) {
        other_program_writes_target();
        return calls.real().Linkat(od, o, nd, n, f);
      };
      break;
    case Way::kPlaceholder:
      // The other program renames its own file over our fresh placeholder.
      calls.openat = [&](int dir, const char* name, int flags, mode_t mode) {
        const int fd = calls.real().Openat(dir, name, flags, mode);
        if (fd >= 0 && (flags & O_EXCL) != 0) {
          WriteFile(At("theirs.tmp"), "the other program's");
          EXPECT_EQ(::rename(At("theirs.tmp").c_str(), target.c_str()), 0);
        }
        return fd;
      };
      break;
  }
  auto before = ContentMultiset({folder.Path()});
  before.insert("the other program's");

  EXPECT_EQ(Move("a.it", "Tune.IT"), EEXIST);
  EXPECT_EQ(ReadFile(target), "the other program's");
  EXPECT_EQ(ReadFile(At("a.it")), "the module");
  EXPECT_EQ(FolderNames(folder.Path()), (Names{"Tune.IT", "a.it"}));
  EXPECT_EQ(ContentMultiset({folder.Path()}), before);
}

TEST_P(MoveWayTest, AFailedLastStepLeavesTheSourceAndNoTarget) {
  switch (GetParam()) {
    case Way::kRenameFlag:
      calls.renameat2 = [](int, const char*, int, const char*, unsigned) { return Fail(EACCES); };
      break;
    case Way::kLinkThenUnlink:
      // The new link exists when the source cannot be unlinked: it must go.
      calls.unlinkat = [&](int dir, const char* name, int flags) {
        if (std::strcmp(name, At("a.it").c_str()) == 0) return Fail(EPERM);
        return calls.real().Unlinkat(dir, name, flags);
      };
      break;
    case Way::kPlaceholder:
      calls.renameat = [](int, const char*, int, const char*) { return Fail(EBUSY); };
      break;
  }
  const auto before = ContentMultiset({folder.Path()});
  EXPECT_NE(Move("a.it", "Tune.IT"), 0);
  EXPECT_EQ(FolderNames(folder.Path()), Names{"a.it"});
  EXPECT_EQ(ContentMultiset({folder.Path()}), before);
}

TEST_P(MoveWayTest, AMissingSourceOrTargetFolderFailsAndCreatesNothing) {
  EXPECT_EQ(Move("gone.it", "Tune.IT"), ENOENT);
  EXPECT_EQ(Move("a.it", "missing/Tune.IT"), ENOENT);
  EXPECT_EQ(FolderNames(folder.Path()), Names{"a.it"});
}

class MoveTest : public ::testing::Test {
 protected:
  testing::TempFolder folder;
  std::string At(const std::string& name) const { return folder / name; }
  void SetUp() override { WriteFile(At("a.it"), "the module"); }
};

TEST_F(MoveTest, ATargetNameWithAControlByteIsRefusedAsInvalid) {
  for (const std::string name :
       {"\x01.IT", "Tune\x1f.IT", "Tune\x7f.IT", "Line\nbreak.IT", "Tab\t.IT", "Tune.IT\r"}) {
    SCOPED_TRACE(::testing::PrintToString(name));
    EXPECT_EQ(ErrorNumber(MoveWithoutReplacing(RealSystemCalls(), At("a.it"), At(name))), EINVAL);
    EXPECT_EQ(FolderNames(folder.Path()), Names{"a.it"});
  }
}

TEST_F(MoveTest, APathIsNeverCutShortAtAZeroByte) {
  const std::string target = At("Tune.IT") + std::string("\0.old", 5);
  EXPECT_EQ(ErrorNumber(MoveWithoutReplacing(RealSystemCalls(), At("a.it"), target)), EINVAL);
  const std::string source = At("a.it") + std::string("\0x", 2);
  EXPECT_EQ(ErrorNumber(MoveWithoutReplacing(RealSystemCalls(), source, At("Tune.IT"))), EINVAL);
  EXPECT_EQ(FolderNames(folder.Path()), Names{"a.it"});
}

TEST_F(MoveTest, UsesThePathsExactlyAsGiven) {
  // Spaces at the end, bytes that are not UTF-8, a doubled separator, bytes
  // above the control range: nothing is trimmed, decoded or normalised.
  const std::string names[] = {"Tune .IT  ", "T\xfc\xff.IT", "\x80\x9f space.IT", " lead.IT"};
  std::string current = At("a.it");
  for (const auto& name : names) {
    SCOPED_TRACE(::testing::PrintToString(name));
    const std::string next = folder.Path() + "//" + name;
    ASSERT_EQ(ErrorNumber(MoveWithoutReplacing(RealSystemCalls(), current, next)), 0);
    EXPECT_EQ(FolderNames(folder.Path()), Names{name});
    current = next;
  }
  EXPECT_EQ(ReadFile(current), "the module");
}

TEST_F(MoveTest, ATooLongPathFailsAndIsNeverShortened) {
  const std::string long_name(300, 'n');
  std::string long_path = folder.Path();
  while (long_path.size() < 5000) long_path += "/" + std::string(200, 'd');
  for (const auto& target : {At(long_name + ".IT"), long_path + "/Tune.IT"}) {
    EXPECT_EQ(ErrorNumber(MoveWithoutReplacing(RealSystemCalls(), At("a.it"), target)),
              ENAMETOOLONG);
    EXPECT_EQ(FolderNames(folder.Path()), Names{"a.it"});
  }
}

// A case-insensitive file system says EEXIST for a change of letter case only,
// since the target name finds the source itself. The first no-replace rename
// answers so here; the rest is real.
class CaseOnlyTest : public MoveTest {
 protected:
  ScriptedCalls calls;
  int renames = 0;
  void SetUp() override {
    MoveTest::SetUp();
    calls.renameat2 = [&](int od, const char* o, int nd, const char* n, unsigned f) {
      if (renames++ == 0) return Fail(EEXIST);
      return calls.real().Renameat2(od, o, nd, n, f);
    };
  }
};

TEST_F(CaseOnlyTest, GoesThroughAHiddenTemporaryName) {
  EXPECT_EQ(ErrorNumber(MoveWithoutReplacing(calls, At("a.it"), At("A.it"))), 0);
  EXPECT_EQ(FolderNames(folder.Path()), Names{"A.it"});
  EXPECT_EQ(ReadFile(At("A.it")), "the module");
  EXPECT_EQ(renames, 3);
}

TEST_F(CaseOnlyTest, RenamesBackWhenTheSecondStepFails) {
  calls.renameat2 = [&](int od, const char* o, int nd, const char* n, unsigned f) {
    ++renames;
    if (renames == 1) return Fail(EEXIST);
    if (renames == 3) return Fail(EIO);
    return calls.real().Renameat2(od, o, nd, n, f);
  };
  EXPECT_EQ(ErrorNumber(MoveWithoutReplacing(calls, At("a.it"), At("A.it"))), EIO);
  EXPECT_EQ(FolderNames(folder.Path()), Names{"a.it"});
}

TEST_F(CaseOnlyTest, AnEntryWithExactlyTheTargetsBytesIsARealConflict) {
  WriteFile(At("A.it"), "another module");
  EXPECT_EQ(ErrorNumber(MoveWithoutReplacing(calls, At("a.it"), At("A.it"))), EEXIST);
  EXPECT_EQ(renames, 1);
  EXPECT_EQ(ReadFile(At("A.it")), "another module");
  EXPECT_EQ(ReadFile(At("a.it")), "the module");
}

// Given its open folder, the change of letter case is made there, whatever link now stands at
// the folder's path; two folders, even two descriptors of one, are two folders.
TEST_F(CaseOnlyTest, ByFolderIsMadeInTheFolderOpenedAndOnlyWithinOne) {
  std::filesystem::create_directory(At("decoy"));
  WriteFile(At("decoy/a.it"), "the decoy");
  const int opened = ::open(folder.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  const int again = ::open(folder.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(opened, 0);
  ASSERT_GE(again, 0);
  const std::string real = folder.Path() + ".real";
  std::filesystem::rename(folder.Path(), real);
  std::filesystem::create_directory_symlink(real + "/decoy", folder.Path());
  KnownFolderNames known;
  EXPECT_EQ(ErrorNumber(MoveWithoutReplacingAt(calls, known, opened, "a.it", again, "A.it")),
            EEXIST);
  EXPECT_EQ(FolderNames(real), (Names{"a.it", "decoy"}));
  renames = 0;  // the next move's first rename says EEXIST too
  EXPECT_EQ(ErrorNumber(MoveWithoutReplacingAt(calls, known, opened, "a.it", opened, "A.it")), 0);
  EXPECT_EQ(renames, 3);
  EXPECT_EQ(FolderNames(real), (Names{"A.it", "decoy"}));
  EXPECT_EQ(ReadFile(real + "/A.it"), "the module");
  EXPECT_EQ(FolderNames(real + "/decoy"), Names{"a.it"});
  ::close(opened);
  ::close(again);
  std::filesystem::remove(folder.Path());
  std::filesystem::rename(real, folder.Path());
}

TEST_F(CaseOnlyTest, PathsInDifferentFoldersAreARealConflict) {
  std::filesystem::create_directory(At("sub"));
  EXPECT_EQ(ErrorNumber(MoveWithoutReplacing(calls, At("a.it"), At("sub/A.it"))), EEXIST);
  EXPECT_EQ(renames, 1);
  EXPECT_EQ(FolderNames(folder.Path()), (Names{"a.it", "sub"}));
}

// A copy of the source under the target's name (`cp -p`) looks like a spelling of the source
// by kind, size and time; where letter case counts, one look tells, without reading the
// folder for each such refusal.
TEST_F(CaseOnlyTest, ACopyUnderTheTargetsNameIsRefusedWithoutReadingTheFolder) {
  class CountedReads final : public ScriptedCalls {
   public:
    int reads = 0;
    Result<std::vector<DirectoryEntry>, SystemError> ReadFolder(int dir) override {
      ++reads;
      return ScriptedCalls::ReadFolder(dir);
    }
  } counted;
  counted.renameat2 = [](int, const char*, int, const char*, unsigned) { return Fail(EEXIST); };
  // The last: the target is the source's name with every letter in the other case.
  const std::pair<std::string, std::string> moves[] = {
      {"b.it", "Song b.it"}, {"c.it", "Song c.it"}, {"d.it", "Song d.it"}, {"e.it", "E.IT"}};
  for (const auto& [source, target] : moves) {
    SCOPED_TRACE(target);
    WriteFile(At(source), "a module");
    std::filesystem::copy_file(At(source), At(target));
    std::filesystem::last_write_time(At(target), std::filesystem::last_write_time(At(source)));
    EXPECT_EQ(ErrorNumber(MoveWithoutReplacing(counted, At(source), At(target))), EEXIST);
  }
  EXPECT_EQ(counted.reads, 0);
  EXPECT_EQ(FolderNames(folder.Path()).size(), 9U);
}

bool SameIgnoringAsciiCase(const std::string& a, const std::string& b) {
  const auto small = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [&](char x, char y) { return small(x) == small(y); });
}

// The test's folder as a file system that ignores the case of ASCII letters and of no other:
// a name finds the entry that equals it but for that case, and a move without replacing onto
// such a name is refused, also when the entry is the file moved.
class AsciiCaseInsensitiveCalls final : public ScriptedCalls {
 public:
  std::vector<std::string> renamed_to;  // the target of every rename asked for
  int reads = 0;

  explicit AsciiCaseInsensitiveCalls(std::string folder) : folder_(std::move(folder)) {
    fstatat = [this](int dir, const char* name, struct stat* status, int flags) {
      return real().Fstatat(dir, Stored(name).c_str(), status, flags);
    };
    renameat2 = [this](int od, const char* o, int nd, const char* n, unsigned f) {
      renamed_to.emplace_back(n);
      if (Stored(n) != n) return Fail(EEXIST);
      return real().Renameat2(od, Stored(o).c_str(), nd, n, f);
    };
  }
  Result<std::vector<DirectoryEntry>, SystemError> ReadFolder(int dir) override {
    ++reads;
    return ScriptedCalls::ReadFolder(dir);
  }

 private:
  // The path with its last name as the folder holds it, if the folder holds it in any case.
  std::string Stored(const std::string& path) const {
    const auto cut = path.rfind('/') + 1;  // 0 for a bare name
    for (const std::string& entry : FolderNames(folder_)) {
      if (SameIgnoringAsciiCase(entry, path.substr(cut))) return path.substr(0, cut) + entry;
    }
    return path;
  }
  std::string folder_;
};

// On a file system that ignores letter case, a taken target may be the source under another
// spelling, or another file: a change of name that is more than one of letter case, or onto a
// spelling the file system tells apart, is refused without a step through a hidden name.
TEST(CaseAliasTest, OnlyAChangeOfLetterCaseTheFileSystemIgnoresIsMade) {
  struct Case {
    std::string what;
    Names files;
    std::string from, to;
    int error;
    Names after;
  };
  const Case cases[] = {
      {"another file's name in other case",
       {"chain1.it", "chain2.it"},
       "chain1.it",
       "chain2.IT",
       EEXIST,
       {"chain1.it", "chain2.it"}},
      {"a spelling that names another file here",
       {"\xc3\xa9.it", "\xc3\x89.it"},
       "\xc3\xa9.it",
       "\xc3\x89.IT",
       EEXIST,
       {"\xc3\x89.it", "\xc3\xa9.it"}},
      {"every letter in other case", {"tune.it"}, "tune.it", "TUNE.IT", 0, {"TUNE.IT"}},
      {"one letter of two", {"a.it", "b.it"}, "a.it", "a.IT", 0, {"a.IT", "b.it"}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    testing::TempFolder folder;
    // One size, one time: as far as a look at each name tells, the same file.
    for (const std::string& name : test.files) WriteFile(folder / name, "module");
    const auto time = std::filesystem::last_write_time(folder / test.files.front());
    for (const std::string& name : test.files)
      std::filesystem::last_write_time(folder / name, time);
    AsciiCaseInsensitiveCalls calls(folder.Path());
    EXPECT_EQ(ErrorNumber(MoveWithoutReplacing(calls, folder / test.from, folder / test.to)),
              test.error);
    EXPECT_EQ(FolderNames(folder.Path()), test.after);
    const bool made = test.error == 0;
    EXPECT_EQ(calls.renamed_to.size(), made ? 3U : 1U) << "the file went by a hidden name";
  }
}

// Moves by name in one folder held open, as a run makes them.
class FolderMoves {
 public:
  FolderMoves(SystemCalls& calls, const std::string& folder) : files_(calls), folder_(folder) {
    Open();
  }
  ~FolderMoves() { (void)files_.Close(handle_); }
  FolderMoves(const FolderMoves&) = delete;
  FolderMoves& operator=(const FolderMoves&) = delete;

  int Move(const std::string& from, const std::string& to) {
    return ErrorNumber(files_.MoveWithoutReplacingAt({handle_, from, folder_ + "/" + from},
                                                     {handle_, to, folder_ + "/" + to}));
  }
  // Closed and opened again, as when the run comes back to the folder in a later stretch.
  void Reopen() {
    (void)files_.Close(handle_);
    Open();
  }

 private:
  void Open() {
    const auto opened = files_.OpenFolder(folder_);
    ASSERT_TRUE(opened);
    handle_ = opened.value().handle;
  }
  PosixFileServices files_;
  std::string folder_;
  FileServices::Handle handle_ = -1;
};

// Many changes of letter case in one folder held open read it once between them, and each
// later decision counts the names that the run's own moves took away and brought: here every
// case-only move is right only if the ordinary move before it was counted.
TEST(CaseOnlyInOpenFolderTest, ReadsTheFolderOnceAndCountsTheRunsOwnMoves) {
  testing::TempFolder folder;
  constexpr int kChanges = 50;
  for (int n = 0; n < kChanges; ++n) WriteFile(folder / ("tune" + std::to_string(n) + ".it"), "m");
  WriteFile(folder / "x.it", "x");
  WriteFile(folder / "y.it", "y");
  AsciiCaseInsensitiveCalls calls(folder.Path());
  {
    FolderMoves moves(calls, folder.Path());
    for (int n = 0; n < kChanges; ++n) {
      const std::string name = "tune" + std::to_string(n) + ".it";
      EXPECT_EQ(moves.Move(name, "TUNE" + std::to_string(n) + ".IT"), 0) << name;
    }
    EXPECT_EQ(moves.Move("x.it", "three.it"), 0);  // brings "three", takes "x" away
    EXPECT_EQ(moves.Move("three.it", "THREE.IT"), 0);
    EXPECT_EQ(moves.Move("y.it", "x.it"), 0);  // brings "x" back
    EXPECT_EQ(moves.Move("x.it", "X.IT"), 0);
    EXPECT_EQ(calls.reads, 1);
    // Its descriptor closed, what was read of the folder goes with it.
    moves.Reopen();
    EXPECT_EQ(moves.Move("X.IT", "x.it"), 0);
    EXPECT_EQ(calls.reads, 2);
  }
  const Names names = FolderNames(folder.Path());
  EXPECT_EQ(names.size(), kChanges + 2U);
  EXPECT_EQ(std::count(names.begin(), names.end(), "THREE.IT"), 1);
  EXPECT_EQ(std::count(names.begin(), names.end(), "x.it"), 1);
}

// Where letter case counts and the names hold no letter a look can turn (Greek only), a copy
// under a spelling of the source is told apart by counting the folder's spellings: a spelling
// that an earlier move of the run brought in is counted, and the copy refused without a step
// through a hidden name.
TEST(CaseOnlyInOpenFolderTest, ASpellingAnEarlierMoveBroughtIsCounted) {
  testing::TempFolder folder;
  const std::string small_psi = "\xcf\x88", capital_psi = "\xce\xa8";
  const std::string small_omega = "\xcf\x89", capital_omega = "\xce\xa9";
  for (const std::string& name : {small_psi, capital_psi, small_omega, std::string("x")})
    WriteFile(folder / name, "module");
  const auto time = std::filesystem::last_write_time(folder / "x");
  for (const std::string& name : {small_psi, capital_psi, small_omega})
    std::filesystem::last_write_time(folder / name, time);
  int hidden_steps = 0;
  ScriptedCalls calls;
  calls.renameat2 = [&](int od, const char* o, int nd, const char* n, unsigned f) {
    if (std::string(n).starts_with(".vellicor-")) ++hidden_steps;
    return calls.real().Renameat2(od, o, nd, n, f);
  };
  {
    FolderMoves moves(calls, folder.Path());
    EXPECT_EQ(moves.Move(small_psi, capital_psi), EEXIST);  // the first look reads the folder
    EXPECT_EQ(moves.Move("x", capital_omega), 0);
    EXPECT_EQ(moves.Move(small_omega, capital_omega), EEXIST);
  }
  EXPECT_EQ(hidden_steps, 0);
  EXPECT_EQ(FolderNames(folder.Path()),
            (Names{capital_psi, capital_omega, small_psi, small_omega}));
}

}  // namespace
}  // namespace vellicor
