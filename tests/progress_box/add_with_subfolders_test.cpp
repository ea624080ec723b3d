// Add With Subfolders in the real window: the tree in its order, the entry of both menus and
// its shortcut, Cancel in the progress box leaving the lists as they were, and the folders
// that could not be read named in one notice.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QTest>
#include <chrono>
#include <memory>

#include "rename/files/posix_file_services.h"
#include "rename/files/system_calls.h"
#include "tests/rename/scripted_calls.h"
#include "tests/support/file_tree.h"
#include "tests/support/named_control.h"
#include "tests/support/temp_folder.h"
#include "ui/folder_panel/folder_tree.h"
#include "ui/main_window.h"
#include "ui/progress_box/progress_dialog.h"

namespace vellicor::ui {
namespace {

using Rows = std::vector<std::string>;

Rows RowsOf(const RowList& list) {
  Rows rows;
  for (int row = 0; row < list.RowCount(); ++row) rows.push_back(list.RowText(row));
  return rows;
}

// Presses Cancel as soon as the progress box shows, as a user would once it is there.
class CancelOnShow final : public QObject {
 public:
  CancelOnShow() { qApp->installEventFilter(this); }
  ~CancelOnShow() override { qApp->removeEventFilter(this); }
  int shown = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* dialog = qobject_cast<ProgressDialog*>(watched);
    if (event->type() == QEvent::Show && dialog != nullptr) {
      ++shown;
      QMetaObject::invokeMethod(dialog->CancelButton(), &QPushButton::click, Qt::QueuedConnection);
    }
    return false;
  }
};

class AddWithSubfoldersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* sub : {"/b", "/a", "/a/deep", "/c"}) {
      ASSERT_EQ(::mkdir((folder.Path() + sub).c_str(), 0755), 0);
    }
    for (const char* file : {"/top.it", "/b/b.xm", "/a/a.it", "/a/deep/d.mod", "/c/c.s3m"}) {
      testing::WriteFile(folder.Path() + file, "");
    }
    form = std::make_unique<MainWindow>(
        calls, SystemFileServices(),
        RecordingBoxes([this](const std::string& text) { notices.push_back(text); },
                       [this](const std::string& message) { errors.push_back(message); }));
    form->show();
    form->Guarded([this] {
      testing::NamedControl<FolderTree>(*form, "folderTree")->SetFolder(folder.Path());
    });
  }

  Rows Expected(const Rows& below) const {
    Rows rows;
    for (const std::string& path : below) rows.push_back(folder.Path() + path);
    return rows;
  }

  testing::TempFolder folder;
  testing::ScriptedCalls calls;
  std::unique_ptr<MainWindow> form;
  Rows notices;
  Rows errors;
};

TEST_F(AddWithSubfoldersTest, AddsTheTreeDepthFirstFromEitherMenuAndOnlyWhileCollecting) {
  auto* action = testing::NamedControl<QAction>(*form, "addWithSubfolders");
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(action->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+A")));
  for (const char* list : {"folderTree", "moduleFiles"}) {
    QWidget* menu = testing::NamedControl(*form, list);
    EXPECT_TRUE(menu->actions().contains(action));
    EXPECT_EQ(menu->contextMenuPolicy(), Qt::ActionsContextMenu);
  }
  action->trigger();
  const Rows tree = Expected({"/top.it", "/a/a.it", "/a/deep/d.mod", "/b/b.xm", "/c/c.s3m"});
  EXPECT_EQ(RowsOf(form->Sources()), tree);
  // Again: every file is listed already.
  action->trigger();
  EXPECT_EQ(RowsOf(form->Sources()), tree);
  EXPECT_TRUE(notices.empty());
  EXPECT_TRUE(errors.empty());
  form->SetPhase(JobPhase::kCorrecting);
  EXPECT_FALSE(action->isEnabled());
}

TEST_F(AddWithSubfoldersTest, CancelInTheProgressBoxLeavesTheListsAsTheyWere) {
  testing::NamedControl<QPushButton>(*form, "add")->click();
  const Rows before = RowsOf(form->Sources());
  ASSERT_EQ(before, Expected({"/top.it"}));
  // Each look at the clock is a second later, so the box shows at the first folder's report.
  auto now = std::chrono::steady_clock::now();
  form->Progress().SetClock([&now] { return now += std::chrono::seconds(1); });
  const CancelOnShow cancel;
  testing::NamedControl<QAction>(*form, "addWithSubfolders")->trigger();
  EXPECT_EQ(cancel.shown, 1);
  EXPECT_EQ(RowsOf(form->Sources()), before);
  EXPECT_FALSE(form->Progress().IsShowing());
  EXPECT_TRUE(notices.empty());
  EXPECT_TRUE(errors.empty());
}

TEST_F(AddWithSubfoldersTest, FoldersThatCannotBeReadAreNamedOnceInOneNoticeAfterTheRest) {
  // Root reads every folder whatever its mode, so the refusal is the system's answer itself.
  const std::string readable = folder.Path() + "/a";
  const std::string closed_deep = folder.Path() + "/a/deep";
  calls.openat = [&](int dir, const char* name, int flags, mode_t mode) {
    if (name == closed_deep || name == folder.Path() + "/c") return testing::Fail(EACCES);
    return calls.real().Openat(dir, name, flags, mode);
  };
  testing::NamedControl<QAction>(*form, "addWithSubfolders")->trigger();
  EXPECT_EQ(RowsOf(form->Sources()), Expected({"/top.it", "/a/a.it", "/b/b.xm"}));
  ASSERT_EQ(notices.size(), 1U);
  const std::string& notice = notices.front();
  for (const std::string& named : {closed_deep, folder.Path() + "/c"}) {
    const auto at = notice.find(named + ": Permission denied");
    EXPECT_NE(at, std::string::npos) << notice;
    EXPECT_EQ(notice.find(named + ":", at + 1), std::string::npos) << notice;
  }
  EXPECT_EQ(notice.find(readable + ":"), std::string::npos) << notice;
  EXPECT_TRUE(errors.empty());
}

TEST_F(AddWithSubfoldersTest, TheShortcutReachesTheWindowFromTheEditBox) {
  // On Linux a line edit's Deselect is Ctrl+Shift+A too; the window's shortcut comes first.
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  auto* edit = testing::NamedControl<QLineEdit>(*form, "correction");
  edit->setFocus();
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(RowsOf(form->Sources()),
            Expected({"/top.it", "/a/a.it", "/a/deep/d.mod", "/b/b.xm", "/c/c.s3m"}));
}

}  // namespace
}  // namespace vellicor::ui
