/*
 * Checks the order of listed names and the listing of one folder's module files and subfolders.
 * The order depends on the default locale, so tests that compare sorted lists first set one
 * through ListingLocale, which puts the old one back. The listings run on real temporary folders,
 * through RealSystemCalls or through subclasses of SystemCalls that change single steps:
 * TypeHidingCalls counts stats and can hide entry types, RefusingCalls makes a chosen step fail.
 * Both pass everything else on to the real calls.
 */
#include "listing/folder_listing.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QLocale>
#include <cerrno>

#include "listing/name_order.h"
#include "tests/support/file_tree.h"
#include "tests/support/temp_folder.h"

namespace vellicor::listing {
namespace {

using Names = std::vector<std::string>;

// Sets the default locale for the length of a scope. It cannot be copied, since a second owner
// would restore the old locale a second time, perhaps too early.
class ListingLocale {
 public:
  explicit ListingLocale(const QLocale& locale) { QLocale::setDefault(locale); }
  ListingLocale(const ListingLocale&) = delete;
  ListingLocale& operator=(const ListingLocale&) = delete;
  ~ListingLocale() { QLocale::setDefault(saved_); }

 private:
  // Made before the constructor's body runs, so it takes the default in force before setDefault
  // replaces it.
  QLocale saved_;
};

TEST(NameOrderTest, InvalidUtf8CollatesAsOneReplacementPerByteAndTiesGoByBytes) {
  const ListingLocale english(QLocale(QLocale::English, QLocale::UnitedStates));
  // As Latin-1, caf\xe9 would sort beside cafe; as one U+FFFD for the two bytes of the cut
  // sequence \xe2\x82, that name would tie with \xfe.it and come before it.
  Names names = {"\xe2\x82.it", "\xff.it",         "cafz.it",  "\xfe.it", "ALPHA.it",
                 "caf\xe9.it",  "\xef\xbf\xbd.it", "alpha.it", "cafe.it", "Alpha.it"};
  SortNames(names);
  // The three names that read as U+FFFD and .it tie, and their first bytes decide: ef, fe, ff. The
  // cut sequence reads as two U+FFFD; its second one meets the dot of the others and sorts after
  // it, so that name is last. ALPHA, Alpha and alpha tie as well, and L (0x4c) goes before l
  // (0x6c).
  EXPECT_EQ(names, (Names{"ALPHA.it", "Alpha.it", "alpha.it", "cafe.it", "cafz.it", "caf\xe9.it",
                          "\xef\xbf\xbd.it", "\xfe.it", "\xff.it", "\xe2\x82.it"}));
}

TEST(NameOrderTest, FollowsTheLocaleAndCollatesTheCLocaleAsEnglish) {
  // Sorted by bytes, this would be Beta, alpha, zeta and then the name starting with 0xc3. The C
  // locale must give the English order instead, with that name between alpha and Beta.
  const Names unsorted = {"zeta.it", "\xc3\x84rger.it", "Beta.it", "alpha.IT"};
  const struct {
    QLocale locale;
    Names sorted;
  } cases[] = {
      {QLocale(QLocale::English, QLocale::UnitedStates),
       {"alpha.IT", "\xc3\x84rger.it", "Beta.it", "zeta.it"}},
      {QLocale::c(), {"alpha.IT", "\xc3\x84rger.it", "Beta.it", "zeta.it"}},
      // Swedish puts the letter after z.
      {QLocale(QLocale::Swedish, QLocale::Sweden),
       {"alpha.IT", "Beta.it", "zeta.it", "\xc3\x84rger.it"}},
  };
  for (const auto& c : cases) {
    // Lives for one pass, so each case starts from the locale that was set before the test.
    const ListingLocale in(c.locale);
    Names names = unsorted;
    SortNames(names);
    EXPECT_EQ(names, c.sorted) << c.locale.name().toStdString();
  }
}

// Files of every extension, folders, and links to a file, to a folder and to nothing.
void FillMixedFolder(const testing::TempFolder& folder) {
  // Among the files are near misses: an extension that is not the last one (h.mod.bak), one with a
  // letter more or less (k.its, r.mo), and names that are an extension without a dot (mod, 669).
  for (const std::string name :
       {"b.IT",      "A.it",  "c.txt", ".hidden.it", "d.Xm",    "e.S3M", "f.mod",     "g.MPTM",
        "h.mod.bak", "i.xmx", "j.s3",  "k.its",      "l.mptmx", "mod",   "xm",        ".mod",
        "m.669",     "n.MTM", "o.Med", "p.umx",      "q.669x",  "r.mo",  "s.okt.txt", "669"}) {
    testing::WriteFile(folder / name, "");
  }
  // Two folders carry a module's extension, so the name alone must not make an entry a module
  // file.
  for (const std::string name : {"Zulu", "alpha", ".hidden", "mods.it", "songs.xm"}) {
    ASSERT_EQ(::mkdir((folder / name).c_str(), 0755), 0);
  }
  // Link targets are relative to the folder that holds the link, so the first two resolve inside
  // it.
  ASSERT_EQ(::symlink("alpha", (folder / "link-to-alpha").c_str()), 0);
  ASSERT_EQ(::symlink("A.it", (folder / "link.it").c_str()), 0);
  ASSERT_EQ(::symlink("nowhere", (folder / "dangling.it").c_str()), 0);
}

const Names kMixedModuleFiles = {"A.it",    "b.IT",  "d.Xm",  "e.S3M", "f.mod", "g.MPTM",
                                 "link.it", "m.669", "n.MTM", "o.Med", "p.umx"};
// A link to a folder counts as a subfolder here, while the tree walk does not follow one.
const Names kMixedSubfolders = {"alpha", "link-to-alpha", "mods.it", "songs.xm", "Zulu"};

TEST(FolderListingTest, ListsModuleFilesAndSubfoldersEachSorted) {
  const ListingLocale english(QLocale(QLocale::English, QLocale::UnitedStates));
  testing::TempFolder folder;
  FillMixedFolder(folder);
  EXPECT_EQ(ListModuleFiles(RealSystemCalls(), folder.Path()).value(), kMixedModuleFiles);
  EXPECT_EQ(ListSubfolders(RealSystemCalls(), folder.Path()).value(), kMixedSubfolders);
}

// The real calls, counting the stats of entries, and telling no entry's type where a file
// system would not.
class TypeHidingCalls : public SystemCalls {
 public:
  explicit TypeHidingCalls(bool tell_types) : tell_types_(tell_types) {}

  int Fstatat(int dir, const char* name, struct stat* status, int flags) override {
    // The stat of "." concerns the folder itself and not an entry, so it is left out of the count.
    if (::strcmp(name, ".") != 0) ++entry_stats_;
    return SystemCalls::Fstatat(dir, name, status, flags);
  }
  Result<std::vector<DirectoryEntry>, SystemError> ReadFolder(int dir) override {
    auto read = SystemCalls::ReadFolder(dir);
    if (read && !tell_types_) {
      // The types are wiped after the real read, so the names stay true and a failed read is
      // passed on unchanged.
      for (DirectoryEntry& entry : read.value()) entry.type = EntryType::kUnknown;
    }
    return read;
  }
  int entry_stats() const { return entry_stats_; }

 private:
  bool tell_types_;
  int entry_stats_ = 0;
};

TEST(FolderListingTest, StatsOnlyTheLinksAndTheEntriesWhoseTypeTheFolderReadDoesNotTell) {
  const ListingLocale english(QLocale(QLocale::English, QLocale::UnitedStates));
  testing::TempFolder folder;
  FillMixedFolder(folder);
  // The folder holds 32 entries: 24 files, 5 folders and 3 links. Three are hidden, which leaves
  // 29 visible names. Of these, 14 have a module's extension: 10 files, the folders mods.it and
  // songs.xm, and the links link.it and dangling.it.
  const struct {
    bool tell_types;
    int module_stats;     // of the names with a module's extension
    int subfolder_stats;  // of the visible names
  } cases[] = {
      {true, 2, 3},     // link.it, dangling.it; and link-to-alpha
      {false, 14, 29},  // every candidate
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tell_types ? "types told" : "types untold");
    TypeHidingCalls files_calls(c.tell_types);
    EXPECT_EQ(ListModuleFiles(files_calls, folder.Path()).value(), kMixedModuleFiles);
    EXPECT_EQ(files_calls.entry_stats(), c.module_stats);
    // A new object, so that its count starts at 0 and holds nothing of the file listing.
    TypeHidingCalls folders_calls(c.tell_types);
    EXPECT_EQ(ListSubfolders(folders_calls, folder.Path()).value(), kMixedSubfolders);
    EXPECT_EQ(folders_calls.entry_stats(), c.subfolder_stats);
  }
}

// The real calls, but for the step of reading a folder that a case refuses.
class RefusingCalls : public SystemCalls {
 public:
  enum class Step { kNone, kOpen, kEnter, kRead };
  RefusingCalls(Step step, int error) : step_(step), error_(error) {}

  int Openat(int dir, const char* name, int flags, mode_t mode) override {
    if (step_ == Step::kOpen) return Refuse();
    return SystemCalls::Openat(dir, name, flags, mode);
  }
  int Fstatat(int dir, const char* name, struct stat* status, int flags) override {
    // Refuses the stat of "." alone; stats of entries still go through.
    if (step_ == Step::kEnter && ::strcmp(name, ".") == 0) return Refuse();
    return SystemCalls::Fstatat(dir, name, status, flags);
  }
  Result<std::vector<DirectoryEntry>, SystemError> ReadFolder(int dir) override {
    if (step_ == Step::kRead) return SystemError{error_};
    return SystemCalls::ReadFolder(dir);
  }

 private:
  // Fails as a system call does, with -1 and the reason in errno. ReadFolder hands back its error
  // as a value and so does not use this.
  int Refuse() const {
    errno = error_;
    return -1;
  }
  Step step_;
  int error_;
};

TEST(FolderListingTest, FolderThatCannotBeOpenedEnteredOrReadGivesTheSystemsError) {
  testing::TempFolder folder;
  testing::WriteFile(folder / "plain", "");
  testing::WriteFile(folder / "a.it", "");
  using Step = RefusingCalls::Step;
  // With kNone no call is refused and the error comes from the file system itself; otherwise
  // system_error is both what the refused step reports and what the listing must pass on.
  const struct {
    std::string path;
    Step refused;
    int system_error;
  } cases[] = {
      {folder / "missing", Step::kNone, ENOENT},
      {folder / "plain", Step::kNone, ENOTDIR},
      {folder.Path(), Step::kOpen, EACCES},
      // Readable but not searchable (mode r--): its names are known, yet it cannot be entered.
      {folder.Path(), Step::kEnter, EACCES},
      {folder.Path(), Step::kRead, EIO},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path + " " + std::to_string(static_cast<int>(c.refused)));
    RefusingCalls calls(c.refused, c.system_error);
    const auto files = ListModuleFiles(calls, c.path);
    ASSERT_FALSE(files.ok());
    EXPECT_EQ(files.error(), SystemError{c.system_error});
    const auto subfolders = ListSubfolders(calls, c.path);
    ASSERT_FALSE(subfolders.ok());
    EXPECT_EQ(subfolders.error(), SystemError{c.system_error});
    // Opening a folder includes the check that it can be entered, but not the reading of its
    // names. So OpenFolder succeeds in the kRead case and fails in the other four.
    EXPECT_EQ(OpenFolder(calls, c.path).ok(), c.refused == Step::kRead);
  }
}

TEST(FolderListingTest, AFolderThatMayBeReadButNotEnteredIsRefusedAsTheSystemRefusesIt) {
  if (::geteuid() == 0) GTEST_SKIP() << "root may enter any folder";
  testing::TempFolder folder;
  const std::string shut = folder / "shut";
  ASSERT_EQ(::mkdir(shut.c_str(), 0755), 0);
  testing::WriteFile(shut + "/a.it", "");
  // Read permission without search permission: the names can be read, but nothing inside can be
  // reached. The file had to be written before this.
  ASSERT_EQ(::chmod(shut.c_str(), 0444), 0);
  const auto files = ListModuleFiles(RealSystemCalls(), shut);
  (void)::chmod(shut.c_str(), 0755);  // so that the folder can be removed
  // Checked after the mode is restored, because a failed ASSERT returns at once and would leave
  // the folder shut.
  ASSERT_FALSE(files.ok());
  EXPECT_EQ(files.error(), SystemError{EACCES});
}

}  // namespace
}  // namespace vellicor::listing
