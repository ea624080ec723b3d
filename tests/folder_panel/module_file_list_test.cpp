/*
 * Checks which names a module file list offers for a folder, in what order, and when it reads the
 * disk again. The tests build real files in a temporary folder, point a list at it with SetFolder
 * and compare the texts of Rows() with the expected names. The shared list box_ is already built
 * when a test body starts, so tests where the starting folder or the locale matters build a list
 * of their own.
 */
#include "ui/folder_panel/module_file_list.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QLocale>

#include "rename/files/system_calls.h"
#include "tests/folder_panel/panel_fixture.h"
#include "tests/support/in_folder.h"
#include "tests/support/rows_of.h"
#include "tests/support/temp_folder.h"
#include "tests/support/thrown_error.h"

namespace vellicor::ui {
namespace {

using testing::DefaultLocale;
using testing::ErrorThrownBy;
using testing::MakeFile;
using testing::MakeFolder;
using testing::MakeLink;
using testing::RowsOf;
using testing::TempFolder;
using testing::ThrownError;
using Rows = std::vector<std::string>;

class ModuleFileListTest : public ::testing::Test {
 protected:
  TempFolder folder_;
  ModuleFileList box_{RealSystemCalls()};
};

TEST_F(ModuleFileListTest, SortsLetterCaseIgnoredByLocaleAndByEnglishUnderC) {
  // The bytes c3 84 are a capital A with umlaut in UTF-8. Plain byte order would give Beta, Gamma,
  // alpha and that name last, so the expected order can only come from a real collation.
  for (const std::string name : {"Beta.it", "alpha.IT", "Gamma.it", "\xc3\x84rger.it"}) {
    MakeFile(folder_ / name);
  }
  const Rows expected = {"alpha.IT", "\xc3\x84rger.it", "Beta.it", "Gamma.it"};
  for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale::c()}) {
    DefaultLocale in(locale);
    // A fresh list in each pass, built while that pass's locale is the default, so nothing carries
    // over from the other locale.
    ModuleFileList box(RealSystemCalls());
    box.SetFolder(folder_.Path());
    EXPECT_EQ(RowsOf(box.Rows()), expected) << locale.name().toStdString();
  }
}

TEST_F(ModuleFileListTest, ListsOnlyVisibleRegularFilesMatchingTheMask) {
  for (const std::string name :
       {"a.it", "B.IT", "c.It", "tune.its", "tune.it.bak", "it", ".it", ".hidden.it", "tuneit",
        "d.xm", "e.S3m", "f.MOD", "g.mptm", "tune.xms", "tune.mod.bak", ".hidden.mod", "tunemod"}) {
    MakeFile(folder_ / name);
  }
  MakeFolder(folder_ / "folder.it");
  // A link counts as what it leads to: this one reaches a regular file and is listed, while those
  // to a folder and to a missing name are not.
  MakeLink("a.it", folder_ / "link.it");
  MakeLink("folder.it", folder_ / "folder-link.it");
  MakeLink("gone.it", folder_ / "dangling.it");
  ASSERT_EQ(::mkfifo((folder_ / "pipe.it").c_str(), 0644), 0);
  MakeFile(folder_ / "read-only.it");
  ASSERT_EQ(::chmod((folder_ / "read-only.it").c_str(), 0444), 0);

  box_.SetFolder(folder_.Path());
  EXPECT_EQ(RowsOf(box_.Rows()), (Rows{"a.it", "B.IT", "c.It", "d.xm", "e.S3m", "f.MOD", "g.mptm",
                                       "link.it", "read-only.it"}));
}

TEST_F(ModuleFileListTest, NameThatIsNotUtf8IsKeptByteForByte) {
  const std::string latin1 = "caf\xe9.it";
  const std::string broken = "\xff\xfe\x01song.it";
  MakeFile(folder_ / latin1);
  MakeFile(folder_ / broken);
  box_.SetFolder(folder_.Path());
  const Rows rows = RowsOf(box_.Rows());
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_TRUE((rows == Rows{latin1, broken}) || (rows == Rows{broken, latin1}));
  // The order of the two names is left open, so the row of the Latin-1 name is looked up first.
  // Its lone byte e9 is shown as U+FFFD, while Rows() still gives the byte itself.
  const QString shown = box_.model()->index(rows[0] == latin1 ? 0 : 1, 0).data().toString();
  EXPECT_EQ(shown, QString::fromStdU16String(u"caf\ufffd.it"));
}

TEST_F(ModuleFileListTest, StartsWithTheProcessFolderRead) {
  MakeFile(folder_ / "start.it");
  // The working folder has to change before the list is built, since SetFolder is not called here.
  testing::InFolder in(folder_.Path());
  ModuleFileList box(RealSystemCalls());
  EXPECT_EQ(box.Folder(), folder_.Path());
  EXPECT_EQ(RowsOf(box.Rows()), Rows{"start.it"});
}

TEST_F(ModuleFileListTest, SameFolderIsNotReadAgain) {
  TempFolder other;
  box_.SetFolder(folder_.Path());
  // Created after the first reading, so a count that stays 0 proves the folder was not read again.
  MakeFile(folder_ / "later.it");
  for (const std::string& same : {folder_.Path(), folder_.Path() + "/", folder_.Path() + "/./"}) {
    box_.SetFolder(same);
    EXPECT_EQ(box_.Rows().RowCount(), 0) << same;
  }
  box_.SetFolder(other.Path());
  box_.SetFolder(folder_.Path());
  EXPECT_EQ(RowsOf(box_.Rows()), Rows{"later.it"});
}

TEST_F(ModuleFileListTest, FoldersWhoseNamesDifferInCaseAreEachRead) {
  MakeFolder(folder_ / "Mods");
  MakeFolder(folder_ / "mods");
  MakeFile(folder_ / "Mods/upper.it");
  MakeFile(folder_ / "mods/lower.it");
  box_.SetFolder(folder_ / "Mods");
  box_.SetFolder(folder_ / "mods");
  EXPECT_EQ(box_.Folder(), folder_ / "mods");
  EXPECT_EQ(RowsOf(box_.Rows()), Rows{"lower.it"});
}

TEST_F(ModuleFileListTest, FolderThatCannotBeReadShowsNoNamesAndIsTriedAgain) {
  MakeFile(folder_ / "here.it");
  MakeFile(folder_ / "plain-file");
  for (const std::string& bad : {folder_ / "missing", folder_ / "plain-file"}) {
    // Going back to the good folder puts one row in the list in each pass, so the 0 below shows
    // that the failed call emptied it.
    box_.SetFolder(folder_.Path());
    ASSERT_EQ(box_.Rows().RowCount(), 1);
    EXPECT_EQ(ErrorThrownBy([&] { box_.SetFolder(bad); }), (ThrownError{3, "Invalid filename"}))
        << bad;
    EXPECT_EQ(box_.Rows().RowCount(), 0) << bad;
    // The folder is taken over even though SetFolder threw.
    EXPECT_EQ(box_.Folder(), bad);
  }
  MakeFolder(folder_ / "missing");
  MakeFile(folder_ / "missing/now.it");
  box_.SetFolder(folder_ / "missing");
  EXPECT_EQ(RowsOf(box_.Rows()), Rows{"now.it"});
}

}  // namespace
}  // namespace vellicor::ui
