/*
 * Exercises FolderTree on a real temporary folder: which rows it shows, which folder it ends up in
 * and how often it emits folderChanged. The fixture fills the folder, shows the list and points it
 * there before a test begins. Tests then act through SetFolder, SetVolumeRoot or simulated mouse
 * and key events. A failure caused by a gesture reaches the runner passed to the constructor,
 * which records it here, while SetFolder throws straight to its caller.
 */
#include "ui/folder_panel/folder_tree.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QSignalSpy>
#include <QTest>

#include "listing/folder_path.h"
#include "rename/base/errors.h"
#include "rename/files/system_calls.h"
#include "tests/folder_panel/panel_fixture.h"
#include "tests/support/in_folder.h"
#include "tests/support/temp_folder.h"
#include "tests/support/thrown_error.h"
#include "ui/folder_panel/folder_tree_model.h"
#include "ui/folder_panel/mounted_volumes.h"

namespace vellicor::ui {
namespace {

using testing::ErrorThrownBy;
using testing::MakeFile;
using testing::MakeFolder;
using testing::MakeLink;
using testing::ShownTexts;
using testing::TempFolder;
using testing::ThrownError;
using Texts = std::vector<std::string>;

// Stands in for the window's guard: records the errors instead of showing them.
struct RecordingRunner {
  std::vector<int> codes;
  std::vector<std::string> messages;
  // The returned function holds a pointer to this object, which must therefore outlive the list
  // using it. Errors other than FileReadError pass through and fail the test.
  GuardedRunner Runner() {
    return [this](const std::function<void()>& action) {
      try {
        action();
      } catch (const FileReadError& error) {
        codes.push_back(error.ErrorCode());
        messages.push_back(error.Message());
      }
    };
  }
};

// The folder parts of a path as the list shows them, root first.
Texts PathEntries(const std::string& folder) {
  // For "/tmp/x" this gives "/", "tmp", "x".
  Texts texts = {"/"};
  for (const std::string& part : listing::FolderParts(folder)) texts.push_back(part);
  return texts;
}

Texts Concat(Texts first, const Texts& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

class FolderTreeTest : public ::testing::Test {
 protected:
  FolderTreeTest() {
    // Mixed case tests the sorting, the leading dot the hiding, and the lone byte E9 a name that
    // is not UTF-8. The file and the dangling link made below must not be listed, whereas the link
    // to alpha must.
    for (const std::string name : {"Beta", "alpha", "Gamma", ".hidden", "caf\xe9"})
      MakeFolder(tree_ / name);
    MakeFile(tree_ / "file.it");
    MakeLink("alpha", tree_ / "link-to-alpha");
    MakeLink("nowhere", tree_ / "dangling");
    box_.resize(400, 600);
    // The list needs a size and has to be shown for its rows to have positions that the simulated
    // clicks can hit.
    box_.show();
    box_.SetFolder(tree_.Path());
  }

  // The first match wins, and the rows of the path come before the subfolders. A text that is not
  // found fails the test without stopping it, and the row asked for is then one past the last.
  QModelIndex EntryNamed(const std::string& text) const {
    const Texts shown = ShownTexts(box_);
    const auto at = std::find(shown.begin(), shown.end(), text);
    EXPECT_NE(at, shown.end()) << text;
    return box_.model()->index(static_cast<int>(at - shown.begin()), 0);
  }
  QPoint CentreOf(const std::string& text) const {
    return box_.visualRect(EntryNamed(text)).center();
  }

  TempFolder tree_;
  // Declared before box_, which is built with a runner pointing at it and is destroyed first.
  RecordingRunner runner_;
  FolderTree box_{RealSystemCalls(), runner_.Runner()};
};

TEST_F(FolderTreeTest, ShowsThePathDownThenVisibleSubfoldersSortedAndIndented) {
  const Texts path = PathEntries(tree_.Path());
  EXPECT_EQ(ShownTexts(box_),
            Concat(path, {"alpha", "Beta", "caf\ufffd", "Gamma", "link-to-alpha"}));
  const QAbstractItemModel& model = *box_.model();
  // Rows of the path are indented by their position and all subfolders equally, one step below the
  // current folder. With a path of three rows the depths run 0, 1, 2 and then stay at 3.
  for (int row = 0; row < model.rowCount(); ++row) {
    const int depth = model.index(row, 0).data(kFolderDepthRole).toInt();
    EXPECT_EQ(depth, std::min(row, static_cast<int>(path.size()))) << row;
  }
  EXPECT_EQ(box_.currentIndex().row(), static_cast<int>(path.size()) - 1);
}

TEST_F(FolderTreeTest, CurrentFolderTextIsSlashAtTheRootAndHasNoTrailingSlashElsewhere) {
  box_.SetFolder(tree_.Path() + "//alpha/");
  EXPECT_EQ(box_.Folder(), tree_ / "alpha");
  box_.SetFolder("/");
  EXPECT_EQ(box_.Folder(), "/");
  const Texts shown = ShownTexts(box_);
  ASSERT_GT(shown.size(), 1u);
  EXPECT_EQ(shown[0], "/");
  // What the root holds differs between machines, so the test asks merely for some entry and for
  // none that begins with a dot.
  for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_NE(shown[i][0], '.') << shown[i];
}

TEST_F(FolderTreeTest, StartsInTheProcessFolderWithoutAChange) {
  // The working folder is changed before the list is built, as that is where it has to start.
  // Nothing lies in alpha, so the rows are the path alone.
  testing::InFolder in(tree_ / "alpha");
  FolderTree box(RealSystemCalls(), runner_.Runner());
  QSignalSpy changes(&box, &FolderTree::folderChanged);
  box.show();
  EXPECT_EQ(box.Folder(), tree_ / "alpha");
  EXPECT_EQ(ShownTexts(box), PathEntries(tree_ / "alpha"));
  EXPECT_EQ(changes.count(), 0);
}

TEST_F(FolderTreeTest, DoubleClickOrEnterOpensAnEntrySingleClickOnlyHighlights) {
  const std::string parent = tree_.Path().substr(0, tree_.Path().rfind('/'));
  const std::string parent_text = listing::FolderParts(parent).back();
  const std::string tree_text = listing::FolderParts(tree_.Path()).back();
  enum class Gesture { kClick, kDoubleClick, kClickThenEnter };
  struct Case {
    const char* what;
    std::string entry;
    Gesture gesture;
    std::string lands_in;
  };
  const Case cases[] = {
      {"double click on a subfolder", "Beta", Gesture::kDoubleClick, tree_ / "Beta"},
      {"Enter on a subfolder", "Gamma", Gesture::kClickThenEnter, tree_ / "Gamma"},
      {"a name that is not UTF-8 keeps its bytes", "caf\ufffd", Gesture::kDoubleClick,
       tree_ / "caf\xe9"},
      {"link to a folder keeps its own path", "link-to-alpha", Gesture::kDoubleClick,
       tree_ / "link-to-alpha"},
      {"double click on a folder above", parent_text, Gesture::kDoubleClick, parent},
      {"single click", "Beta", Gesture::kClick, tree_.Path()},
      {"double click on the current folder", tree_text, Gesture::kDoubleClick, tree_.Path()},
      {"Enter on the current folder", tree_text, Gesture::kClickThenEnter, tree_.Path()},
  };
  for (const Case& c : cases) {
    // Goes back to the start before the spy exists, so this move is not counted among the changes
    // of the case.
    box_.SetFolder(tree_.Path());
    QSignalSpy changes(&box_, &FolderTree::folderChanged);
    const QPoint at = CentreOf(c.entry);
    if (c.gesture == Gesture::kDoubleClick) {
      QTest::mouseDClick(box_.viewport(), Qt::LeftButton, {}, at);
    } else {
      QTest::mouseClick(box_.viewport(), Qt::LeftButton, {}, at);
      // A single click already moves the highlight, though the folder stays the same; Enter then
      // acts on the highlighted row.
      EXPECT_EQ(box_.currentIndex(), EntryNamed(c.entry)) << c.what;
      if (c.gesture == Gesture::kClickThenEnter) QTest::keyClick(&box_, Qt::Key_Return);
    }
    EXPECT_EQ(box_.Folder(), c.lands_in) << c.what;
    // Opening the folder that is current already emits nothing.
    EXPECT_EQ(changes.count(), c.lands_in == tree_.Path() ? 0 : 1) << c.what;
  }
  EXPECT_TRUE(runner_.codes.empty());
}

TEST_F(FolderTreeTest, FolderThatCannotBeEnteredReportsThroughTheRunnerAndChangesNothing) {
  const Texts before = ShownTexts(box_);
  // Removed after the list was filled, so its row is still there to be clicked while the folder
  // itself is gone.
  ASSERT_EQ(::rmdir((tree_ / "Gamma").c_str()), 0);
  QSignalSpy changes(&box_, &FolderTree::folderChanged);

  QTest::mouseDClick(box_.viewport(), Qt::LeftButton, {}, CentreOf("Gamma"));

  EXPECT_EQ(runner_.codes, std::vector<int>{3});
  EXPECT_EQ(runner_.messages, Texts{"Invalid filename"});
  EXPECT_EQ(box_.Folder(), tree_.Path());
  EXPECT_EQ(ShownTexts(box_), before);
  EXPECT_EQ(changes.count(), 0);
}

TEST_F(FolderTreeTest, SetFolderToSomethingThatIsNoFolderThrowsAndChangesNothing) {
  const Texts before = ShownTexts(box_);
  QSignalSpy changes(&box_, &FolderTree::folderChanged);
  // A plain file, a link whose target is missing, and a path whose parent does not exist all give
  // the same error.
  for (const std::string& bad : {tree_ / "file.it", tree_ / "dangling", tree_ / "none/deeper"}) {
    EXPECT_EQ(ErrorThrownBy([&] { box_.SetFolder(bad); }), (ThrownError{3, "Invalid filename"}))
        << bad;
  }
  EXPECT_EQ(box_.Folder(), tree_.Path());
  EXPECT_EQ(ShownTexts(box_), before);
  EXPECT_EQ(changes.count(), 0);
}

TEST_F(FolderTreeTest, SetVolumeMovesOnlyWhenTheFolderLiesOnAnotherVolume) {
  QSignalSpy changes(&box_, &FolderTree::folderChanged);
  // The root is looked up among the machine's real mounts, so it is the volume the folder lies on
  // wherever the test runs, and the list has no reason to move.
  box_.SetVolumeRoot(VolumeRootOf(tree_.Path(), MountedRealVolumes()));
  EXPECT_EQ(box_.Folder(), tree_.Path());
  EXPECT_EQ(changes.count(), 0);

  // Any other root, even one that is not a mount point: the list moves to it.
  box_.SetVolumeRoot(tree_ / "alpha");
  EXPECT_EQ(box_.Folder(), tree_ / "alpha");
  EXPECT_EQ(changes.count(), 1);
}

}  // namespace
}  // namespace vellicor::ui
