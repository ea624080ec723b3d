// The three widgets joined as the window joins them: a volume change sets the folder
// tree's volume, a folder change sets the module file list's folder.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "rename/files/system_calls.h"
#include "tests/folder_panel/panel_fixture.h"
#include "tests/support/in_folder.h"
#include "tests/support/rows_of.h"
#include "tests/support/temp_folder.h"
#include "ui/folder_panel/folder_panel.h"

namespace vellicor::ui {
namespace {

using testing::MakeFile;
using testing::MakeFolder;
using testing::RowsOf;
using testing::ShownTexts;
using Rows = std::vector<std::string>;

TEST(PanelWiringTest, StartsInTheProcessFolderAndTheFileListFollowsTheDirectoryList) {
  testing::TempFolder tree;
  MakeFile(tree / "b.it");
  MakeFile(tree / "A.it");
  MakeFolder(tree / "sub");
  MakeFile(tree / "sub/inner.IT");
  // Must come before the widgets are built, because the tree and the file list take the process
  // folder as their starting folder.
  testing::InFolder in(tree.Path());

  QWidget window;
  auto* volume_selector = new VolumeSelector;
  // The second argument runs the action it is given at once, so the test need not wait for it.
  auto* folder_tree =
      new FolderTree(RealSystemCalls(), [](const std::function<void()>& action) { action(); });
  auto* file_box = new ModuleFileList(RealSystemCalls());
  auto* layout = new QVBoxLayout(&window);
  // The layout belongs to the window, so adding a widget makes the window its parent, which
  // deletes it at the end of the test.
  layout->addWidget(volume_selector);
  layout->addWidget(folder_tree);
  layout->addWidget(file_box);
  QObject::connect(volume_selector, &VolumeSelector::volumeChanged,
                   [&] { folder_tree->SetVolumeRoot(volume_selector->VolumeRoot()); });
  QObject::connect(folder_tree, &FolderTree::folderChanged,
                   [&] { file_box->SetFolder(folder_tree->Folder()); });
  // The spies are attached before show(), because the first showing is what makes the selector
  // fire.
  QSignalSpy volume_changes(volume_selector, &VolumeSelector::volumeChanged);
  QSignalSpy folder_changes(folder_tree, &FolderTree::folderChanged);

  ASSERT_EQ(RowsOf(file_box->Rows()), (Rows{"A.it", "b.it"}));
  window.resize(400, 700);
  window.show();
  EXPECT_EQ(volume_changes.count(), 1);
  // The volume change reaches the tree through SetVolumeRoot, but the tree stays in its folder, so
  // no folder change follows.
  EXPECT_EQ(folder_changes.count(), 0);
  EXPECT_EQ(folder_tree->Folder(), tree.Path());
  EXPECT_EQ(RowsOf(file_box->Rows()), (Rows{"A.it", "b.it"}));

  const Rows shown = ShownTexts(*folder_tree);
  ASSERT_EQ(shown.back(), "sub");
  const QModelIndex sub = folder_tree->model()->index(static_cast<int>(shown.size()) - 1, 0);
  // visualRect gives viewport coordinates, so the click goes to the viewport and not to the tree
  // itself. The window was sized and shown earlier so that the row has a place on screen.
  QTest::mouseDClick(folder_tree->viewport(), Qt::LeftButton, {},
                     folder_tree->visualRect(sub).center());
  EXPECT_EQ(folder_changes.count(), 1);
  EXPECT_EQ(folder_tree->Folder(), tree / "sub");
  // The connections are direct, so the file list has followed by the time the click returns.
  EXPECT_EQ(file_box->Folder(), tree / "sub");
  EXPECT_EQ(RowsOf(file_box->Rows()), Rows{"inner.IT"});
}

}  // namespace
}  // namespace vellicor::ui
