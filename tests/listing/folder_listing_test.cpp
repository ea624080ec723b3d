#include "listing/folder_listing.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QLocale>
#include <cerrno>

#include "listing/name_order.h"
#include "tests/support/file_tree.h"
#include "tests/support/temp_folder.h"

namespace vellicor::listing {
namespace {

using Names = std::vector<std::string>;

class ListingLocale {
 public:
  explicit ListingLocale(const QLocale& locale) { QLocale::setDefault(locale); }
  ListingLocale(const ListingLocale&) = delete;
  ListingLocale& operator=(const ListingLocale&) = delete;
  ~ListingLocale() { QLocale::setDefault(saved_); }

 private:
  QLocale saved_;
};

TEST(NameOrderTest, InvalidUtf8CollatesAsOneReplacementPerByteAndTiesGoByBytes) {
  const ListingLocale english(QLocale(QLocale::English, QLocale::UnitedStates));
  // As Latin-1, caf\xe9 would sort beside cafe; as one U+FFFD for the two bytes of the cut
  // sequence \xe2\x82, that name would tie with \xfe.it and come before it.
  Names names = {"\xe2\x82.it", "\xff.it",         "cafz.it",  "\xfe.it", "ALPHA.it",
                 "caf\xe9.it",  "\xef\xbf\xbd.it", "alpha.it", "cafe.it", "Alpha.it"};
  SortNames(names);
  EXPECT_EQ(names, (Names{"ALPHA.it", "Alpha.it", "alpha.it", "cafe.it", "cafz.it", "caf\xe9.it",
                          "\xef\xbf\xbd.it", "\xfe.it", "\xff.it", "\xe2\x82.it"}));
}

TEST(NameOrderTest, FollowsTheLocaleAndCollatesTheCLocaleAsEnglish) {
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
    const ListingLocale in(c.locale);
    Names names = unsorted;
    SortNames(names);
    EXPECT_EQ(names, c.sorted) << c.locale.name().toStdString();
  }
}

TEST(FolderListingTest, ListsModuleFilesAndSubfoldersEachSorted) {
  const ListingLocale english(QLocale(QLocale::English, QLocale::UnitedStates));
  testing::TempFolder folder;
  for (const std::string name :
       {"b.IT", "A.it", "c.txt", ".hidden.it", "d.Xm", "e.S3M", "f.mod", "g.MPTM", "h.mod.bak",
        "i.xmx", "j.s3", "k.its", "l.mptmx", "mod", "xm", ".mod"}) {
    testing::WriteFile(folder / name, "");
  }
  for (const std::string name : {"Zulu", "alpha", ".hidden", "mods.it", "songs.xm"}) {
    ASSERT_EQ(::mkdir((folder / name).c_str(), 0755), 0);
  }
  EXPECT_EQ(ListModuleFiles(folder.Path()),
            (Names{"A.it", "b.IT", "d.Xm", "e.S3M", "f.mod", "g.MPTM"}));
  EXPECT_EQ(ListSubfolders(folder.Path()), (Names{"alpha", "mods.it", "songs.xm", "Zulu"}));
}

TEST(FolderListingTest, FolderThatCannotBeReadTellsTheCodeAndTheSystemsReason) {
  testing::TempFolder folder;
  testing::WriteFile(folder / "plain", "");
  const struct {
    std::string path;
    int system_error;
  } cases[] = {{folder / "missing", ENOENT}, {folder / "plain", ENOTDIR}};
  for (const auto& c : cases) {
    try {
      ListModuleFiles(c.path);
      ADD_FAILURE() << "no error for " << c.path;
    } catch (const FolderReadError& error) {
      EXPECT_EQ(error.ErrorCode(), 3) << c.path;
      EXPECT_EQ(error.SystemError(), c.system_error) << c.path;
    }
  }
}

}  // namespace
}  // namespace vellicor::listing
