// A job amended in the window before it runs: Delete, or the lists' menu, takes a row out of
// both lists; and after Undo the job is back in the correction, ready to run again.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include "tests/support/file_tree.h"
#include "tests/ui/window_fixture.h"

namespace vellicor::ui {
namespace {

using testing::Rows;
using testing::RowsOf;
using vellicor::testing::FolderNames;

// Drives the real window with mouse clicks and key presses on its lists, then checks the rows, the
// correction box and the folder on disk. The module files and the recorded boxes come from the
// base fixture, whose set-up has to run first because it creates the form. The window is then made
// active, since the key presses depend on where the focus lies. Row numbers in the tests count the
// rows left after earlier deletions.
class WindowAmendTest : public testing::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }

  RowListView* List(const char* name) { return form->findChild<RowListView*>(name); }
  QLineEdit* Edit() { return form->findChild<QLineEdit*>("correction"); }
  QPushButton* Button(const char* name) { return form->findChild<QPushButton*>(name); }

  // The entry of both lists' menus that takes a row out.
  QAction* RemoveEntry() {
    // The entry is found by its shortcut, so its wording can be checked separately. Only the
    // source list is searched; a test that needs the same entry in the other list has to look
    // there itself.
    for (QAction* action : List("sources")->actions()) {
      if (action->shortcut() == QKeySequence(QKeySequence::Delete)) return action;
    }
    return nullptr;
  }
};

TEST_F(WindowAmendTest, DeleteInEitherListTakesTheRowOutOfBothUntilTheRun) {
  QAction* remove = RemoveEntry();
  ASSERT_NE(remove, nullptr);
  EXPECT_EQ(remove->text(), "&Delete From The Lists");
  EXPECT_TRUE(List("newNames")->actions().contains(remove));

  Press("add");
  ClickRow(List("sources"), 3);
  QTest::keyClick(List("sources"), Qt::Key_Delete);  // while collecting
  EXPECT_EQ(RowsOf(form->Sources()), (Rows{Path("a.it"), Path("b.it"), Path("c.it")}));

  Press("generateList");
  // The rows are now a, b and c, named Space Debris.IT, Space Debris2.IT and Beyond.IT. With row 0
  // gone the second name keeps its 2: names are not worked out again after a deletion.
  ClickRow(List("newNames"), 0);
  QTest::keyClick(List("newNames"), Qt::Key_Delete);
  EXPECT_EQ(RowsOf(form->Sources()), (Rows{Path("b.it"), Path("c.it")}));
  EXPECT_EQ(RowsOf(form->NewNames()), (Rows{Path("Space Debris2.IT"), Path("Beyond.IT")}));
  EXPECT_EQ(Edit()->text().toStdString(), Path("Space Debris2.IT"));
  // Delete in the edit box deletes its text, never a row.
  Edit()->setFocus();
  Edit()->setCursorPosition(0);
  QTest::keyClick(Edit(), Qt::Key_Delete);
  EXPECT_EQ(Edit()->text().toStdString(), Path("Space Debris2.IT").substr(1));
  EXPECT_EQ(form->Sources().RowCount(), 2);

  form->SetCorrectionText(Path("Space Debris2.IT"));
  Press("renameAll");
  EXPECT_EQ(FolderNames(folder.Path()), (Rows{"Beyond.IT", "Space Debris2.IT", "a.it", "d.it"}));
  // The run ends the amending: the entry is disabled, and the key leaves both source rows in
  // place.
  EXPECT_FALSE(remove->isEnabled());
  ClickRow(List("sources"), 0);
  QTest::keyClick(List("sources"), Qt::Key_Delete);
  EXPECT_EQ(form->Sources().RowCount(), 2);
  EXPECT_TRUE(boxes.errors.empty());
}

TEST_F(WindowAmendTest, DeleteTakesOneRowOutWhereTheUserIsLooking) {
  RowListView* sources = List("sources");
  for (int row = 0; row < 300; ++row) form->Sources().AppendRow(Path(std::to_string(row) + ".it"));
  sources->PublishRows();
  sources->scrollTo(sources->model()->index(150, 0), QAbstractItemView::PositionAtTop);
  const int scrolled = sources->verticalScrollBar()->value();
  ASSERT_GT(scrolled, 0);
  // Row 150 is at the top, so row 152 is already in view and the scrollTo in ClickRow does not
  // disturb the recorded position.
  ClickRow(sources, 152);
  QTest::keyClick(sources, Qt::Key_Delete);
  EXPECT_EQ(form->Sources().RowCount(), 299);
  // Row n held n.it, so without 152.it row 152 holds 153.it, and the selection stays on that
  // number.
  EXPECT_EQ(form->Sources().RowText(152), Path("153.it"));
  EXPECT_EQ(form->Sources().SelectedRow(), 152);
  // The list stays where the user scrolled it.
  sources->PublishRows();
  sources->doItemsLayout();
  EXPECT_EQ(sources->verticalScrollBar()->value(), scrolled);
}

TEST_F(WindowAmendTest, AfterUndoTheJobIsCorrectedAndRunAgain) {
  // With this answer one press of renameAll both renames and restores. The restore's own closing
  // box offers no Undo, so the recorder answers it with Ok.
  boxes.closing_answer = ClosingAnswer::kUndo;
  Press("add");
  Press("generateList");
  const Rows names_before_the_run = RowsOf(form->NewNames());
  Press("renameAll");
  ASSERT_EQ(FolderNames(folder.Path()), (Rows{"a.it", "b.it", "c.it", "d.it"}));
  EXPECT_EQ(form->Phase(), JobPhase::kCorrecting);
  EXPECT_TRUE(Button("renameAll")->isEnabled());
  EXPECT_TRUE(Button("update")->isEnabled());
  EXPECT_EQ(RowsOf(form->NewNames()), names_before_the_run);
  EXPECT_EQ(List("sources")->MarkOf(3), RowMark::kNone);

  // Amended and run again.
  ClickRow(List("sources"), 2);
  QTest::keyClick(List("sources"), Qt::Key_Delete);
  // Set before the second run, which would otherwise be undone too. With c.it taken out, only a.it
  // and b.it are renamed.
  boxes.closing_answer = ClosingAnswer::kOk;
  Press("renameAll");
  EXPECT_EQ(FolderNames(folder.Path()),
            (Rows{"Space Debris.IT", "Space Debris2.IT", "c.it", "d.it"}));
  EXPECT_EQ(form->Phase(), JobPhase::kDone);
}

}  // namespace
}  // namespace vellicor::ui
