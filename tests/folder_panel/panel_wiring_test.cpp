// The three widgets joined as the window joins them: a drive change sets the directory
// list's drive, a folder change sets the file list's folder.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "tests/folder_panel/panel_fixture.h"
#include "tests/support/temp_folder.h"
#include "ui/folder_panel/folder_panel.h"

namespace vellicor::ui {
namespace {

using testing::AllRows;
using testing::MakeFile;
using testing::MakeFolder;
using testing::ShownTexts;
using Rows = std::vector<std::string>;

TEST(PanelWiringTest, StartsInTheProcessFolderAndTheFileListFollowsTheDirectoryList) {
  testing::TempFolder tree;
  MakeFile(tree / "b.it");
  MakeFile(tree / "A.it");
  MakeFolder(tree / "sub");
  MakeFile(tree / "sub/inner.IT");
  testing::InFolder in(tree.Path());

  QWidget window;
  auto* drive_box = new TDriveComboBox;
  auto* dir_box = new TDirectoryListBox([](const std::function<void()>& action) { action(); });
  auto* file_box = new TFileListBox;
  auto* layout = new QVBoxLayout(&window);
  layout->addWidget(drive_box);
  layout->addWidget(dir_box);
  layout->addWidget(file_box);
  QObject::connect(drive_box, &TDriveComboBox::Change,
                   [&] { dir_box->SetDrive(drive_box->Drive()); });
  QObject::connect(dir_box, &TDirectoryListBox::Change,
                   [&] { file_box->SetDirectory(dir_box->Directory()); });
  QSignalSpy drive_changes(drive_box, &TDriveComboBox::Change);
  QSignalSpy folder_changes(dir_box, &TDirectoryListBox::Change);

  ASSERT_EQ(AllRows(file_box->Rows()), (Rows{"A.it", "b.it"}));
  window.resize(400, 700);
  window.show();
  EXPECT_EQ(drive_changes.count(), 1);
  EXPECT_EQ(folder_changes.count(), 0);
  EXPECT_EQ(dir_box->Directory(), tree.Path());
  EXPECT_EQ(AllRows(file_box->Rows()), (Rows{"A.it", "b.it"}));

  const Rows shown = ShownTexts(*dir_box);
  ASSERT_EQ(shown.back(), "sub");
  const QModelIndex sub = dir_box->model()->index(static_cast<int>(shown.size()) - 1, 0);
  QTest::mouseDClick(dir_box->viewport(), Qt::LeftButton, {}, dir_box->visualRect(sub).center());
  EXPECT_EQ(folder_changes.count(), 1);
  EXPECT_EQ(dir_box->Directory(), tree / "sub");
  EXPECT_EQ(file_box->Directory(), tree / "sub");
  EXPECT_EQ(AllRows(file_box->Rows()), Rows{"inner.IT"});
}

}  // namespace
}  // namespace vellicor::ui
