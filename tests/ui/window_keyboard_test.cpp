// The window by keyboard: a mnemonic for every button, Enter where a user presses it, and a
// focus that can be seen on every stop.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <map>
#include <set>

#include "tests/support/file_tree.h"
#include "tests/ui/window_fixture.h"

namespace vellicor::ui {
namespace {

using testing::NamedControl;

using testing::Rows;
using testing::RowsOf;

// Works the window through key events and judges them by their effects: rows in the lists, texts
// in the correction box, recorded boxes, files on disk and the pixels of a focused control. The
// window is made active after the base set-up has shown it, because focus and shortcuts depend on
// an active window. Within a test the steps build on each other: files are added before names are
// generated, and names before a run.
class WindowKeyboardTest : public testing::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
};

TEST_F(WindowKeyboardTest, EveryButtonHasAMnemonicOfItsOwnThatPressesIt) {
  // Control names with the letter each caption has to mark. The letters are upper case, as the
  // caption's letter is converted before it is compared.
  const std::map<std::string, QChar> expected = {
      {"add", 'A'},       {"clear", 'C'}, {"generateList", 'G'}, {"update", 'U'},
      {"renameAll", 'R'}, {"help", 'H'},  {"exit", 'X'}};
  std::set<QChar> letters;
  for (const auto& [name, letter] : expected) {
    SCOPED_TRACE(name);
    const QString caption = NamedControl<QPushButton>(*form, name)->text();
    const qsizetype mark = caption.indexOf('&');
    // Stops the test when a caption has no mark, since the next line reads the character after it.
    ASSERT_GE(mark, 0);
    EXPECT_EQ(caption.at(mark + 1).toUpper(), letter);
    EXPECT_EQ(caption.count('&'), 1);
    letters.insert(letter);
  }
  // Seven buttons need seven different letters; two buttons sharing one would leave the set
  // smaller than the table.
  EXPECT_EQ(letters.size(), expected.size());

  // A mnemonic presses its button as a click would, after showing it pressed for a moment.
  QTest::keyClick(form.get(), Qt::Key_A, Qt::AltModifier);
  // The press takes effect only once the event loop has run, so each result is awaited before the
  // next key. Generate List needs the four rows that Add brings.
  QTRY_COMPARE(form->Sources().RowCount(), 4);
  QTest::keyClick(form.get(), Qt::Key_G, Qt::AltModifier);
  QTRY_COMPARE(form->NewNames().RowCount(), 4);
  QTest::keyClick(form.get(), Qt::Key_H, Qt::AltModifier);
  QTRY_COMPARE(boxes.notices.size(), 1u);
  QTest::keyClick(form.get(), Qt::Key_C, Qt::AltModifier);
  QTRY_COMPARE(form->Sources().RowCount(), 0);
  EXPECT_EQ(form->Phase(), JobPhase::kCollecting);
}

TEST_F(WindowKeyboardTest, EnterPressesTheFocusedButtonAndInTheEditBoxRunsUpDate) {
  auto* correction = NamedControl<QLineEdit>(*form, "correction");
  auto* add = NamedControl<QPushButton>(*form, "add");
  auto* generate = NamedControl<QPushButton>(*form, "generateList");
  correction->setFocus();
  // Return is the main key and Enter the keypad's; the test uses both on buttons and in the edit
  // box.
  QTest::keyClick(correction, Qt::Key_Return);  // UpDate is not enabled yet
  EXPECT_TRUE(boxes.notices.empty());

  add->setFocus();
  QTest::keyClick(add, Qt::Key_Return);
  EXPECT_EQ(form->Sources().RowCount(), 4);
  generate->setFocus();
  QTest::keyClick(generate, Qt::Key_Enter);
  EXPECT_EQ(form->NewNames().RowCount(), 4);

  correction->setFocus();
  // With the whole text selected, the typed path replaces it instead of being added to it.
  correction->selectAll();
  QTest::keyClicks(correction, QString::fromStdString(Path("First.IT")));
  QTest::keyClick(correction, Qt::Key_Return);
  EXPECT_EQ(form->NewNames().RowText(0), Path("First.IT"));
  correction->setText("no extension");
  QTest::keyClick(correction, Qt::Key_Enter);
  // Exactly one notice: neither the early Return nor the accepted path showed one.
  EXPECT_EQ(boxes.notices, Rows{"No Extension Found"});

  QTest::keyClick(NamedControl<QPushButton>(*form, "help"), Qt::Key_Space);
  EXPECT_EQ(boxes.notices.size(), 2u);
}

// Each stop that Tab reaches looks different with the focus than without it, the empty
// lists included.
TEST_F(WindowKeyboardTest, EveryTabStopShowsTheFocus) {
  NamedControl(*form, "moduleFiles")->setFocus();
  std::set<std::string> seen;
  // The walk ends when a name comes round again; 20 steps only bound it should that never happen.
  // Stops are told apart by object name, so two unnamed ones would end it early.
  for (int step = 0; step < 20; ++step) {
    QWidget* from = QApplication::focusWidget();
    ASSERT_NE(from, nullptr);
    QWidget* next = from->nextInFocusChain();
    // The focus chain also holds disabled, hidden and click-only widgets. Skipping them predicts
    // where Tab will go, so that stop can be pictured before it has the focus.
    while (!(next->isEnabled() && next->isVisible() && (next->focusPolicy() & Qt::TabFocus))) {
      next = next->nextInFocusChain();
    }
    const QImage without = next->grab().toImage();
    QTest::keyClick(from, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    SCOPED_TRACE(next->objectName().toStdString());
    EXPECT_NE(next->grab().toImage(), without);
    if (!seen.insert(next->objectName().toStdString()).second) break;
  }
  // The starting list is counted when the walk comes back to it, just before the first stop
  // repeats.
  EXPECT_EQ(seen.size(), 11u);
}

TEST_F(WindowKeyboardTest, CtrlZInTheEditBoxUndoesItsOwnTypingFirstThenTheRun) {
  auto* edit = form->findChild<QLineEdit*>("correction");
  ASSERT_NE(edit, nullptr);
  Press("add");
  Press("generateList");
  Press("renameAll");
  // One box, answered with Ok, so the run stands and is there to be undone later.
  ASSERT_EQ(boxes.closings.size(), 1u);
  ASSERT_NE(vellicor::testing::FolderNames(folder.Path()), (Rows{"a.it", "b.it", "c.it", "d.it"}));
  edit->setFocus();
  // Moves the cursor to the end without selecting, so the typing is appended and the endsWith
  // check below holds.
  edit->end(false);
  QTest::keyClicks(edit, "typed");
  const QString typed = edit->text();
  ASSERT_TRUE(typed.endsWith("typed"));
  // The box's own change first, one Ctrl+Z at a time, and the run stays.
  QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_NE(edit->text(), typed);
  EXPECT_EQ(boxes.closings.size(), 1u);
  while (edit->isUndoAvailable()) QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(boxes.closings.size(), 1u);
  // Nothing of its own left to take back: the run.
  QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
  // A second closing box is the sign that the run was undone.
  ASSERT_EQ(boxes.closings.size(), 2u);
  // rfind from position 0 tests only the start of the text, leaving out the run's description.
  // Three files, because d.it has no title and kept its name.
  EXPECT_EQ(boxes.closings.back().text.rfind("3 Files Restored.", 0), 0u);
  EXPECT_EQ(vellicor::testing::FolderNames(folder.Path()), (Rows{"a.it", "b.it", "c.it", "d.it"}));
}

}  // namespace
}  // namespace vellicor::ui
