// Rename All Files in the window: failures with their reasons, Skip the Rest, the marked
// rows, Undo from the closing box and from the window's own control, and a new job after it.
#include <gtest/gtest.h>

#include <QAction>
#include <QIcon>
#include <QTest>
#include <filesystem>

#include "tests/support/file_tree.h"
#include "tests/ui/window_fixture.h"

namespace vellicor::ui {
namespace {

using testing::NamedControl;

using testing::Rows;
using testing::RowsOf;
using vellicor::testing::FolderNames;

class WindowRunTest : public testing::WindowTest {
 protected:
  // Add, Generate List and Rename All Files, as a user presses them.
  void RunTheJob() {
    Press("add");
    Press("generateList");
    Press("renameAll");
  }

  // The source list and the new-name list, which a run marks alike.
  std::vector<RowListView*> Lists() const {
    return {NamedControl<RowListView>(*form, "sources"),
            NamedControl<RowListView>(*form, "newNames")};
  }

  static QString Description(RowListView* list, int row) {
    return list->model()->index(row, 0).data(Qt::AccessibleDescriptionRole).toString();
  }
  static bool HasIcon(RowListView* list, int row) {
    return !list->model()->index(row, 0).data(Qt::DecorationRole).value<QIcon>().isNull();
  }

  const Rows original_names = {"a.it", "b.it", "c.it", "d.it"};
  const Rows new_names = {"Beyond.IT", "Space Debris.IT", "Space Debris2.IT", "d.it"};
};

TEST_F(WindowRunTest, UndoFromTheClosingBoxTakesTheRunBackAtOnce) {
  boxes.closing_answer = ClosingAnswer::kUndo;
  RunTheJob();
  ASSERT_EQ(boxes.closings.size(), 2u);
  EXPECT_EQ(boxes.closings[0].text, "3 Files Renamed.");
  EXPECT_TRUE(boxes.closings[0].offered_undo);
  EXPECT_EQ(boxes.closings[1].text,
            "3 Files Restored.\rRun 1: 3 files renamed in " + folder.Path());
  EXPECT_FALSE(boxes.closings[1].offered_undo);
  EXPECT_EQ(FolderNames(folder.Path()), original_names);
  EXPECT_EQ(RowsOf(form->ModuleFiles()), original_names);
  EXPECT_FALSE(NamedControl<QAction>(*form, "undo")->isEnabled());
  EXPECT_TRUE(boxes.failures.empty());
  EXPECT_TRUE(boxes.errors.empty());
}

TEST_F(WindowRunTest, UndoFromTheWindowsOwnControlTakesBackEachRunOfTheWindowNewestFirst) {
  // The control: an entry in the menu of both lists, and Ctrl+Z.
  QAction* undo = NamedControl<QAction>(*form, "undo");
  EXPECT_TRUE(undo->text().contains("Undo"));
  EXPECT_EQ(undo->shortcut(), QKeySequence(QKeySequence::Undo));
  for (RowListView* list : Lists()) {
    EXPECT_EQ(list->contextMenuPolicy(), Qt::ActionsContextMenu);
    EXPECT_TRUE(list->actions().contains(undo));
  }
  EXPECT_FALSE(undo->isEnabled());

  RunTheJob();
  EXPECT_EQ(FolderNames(folder.Path()), new_names);
  // The folder as it now is, in the module file list's order.
  EXPECT_EQ(RowsOf(form->ModuleFiles()),
            (Rows{"Beyond.IT", "d.it", "Space Debris.IT", "Space Debris2.IT"}));
  EXPECT_TRUE(undo->isEnabled());

  // A second job in the same window, after Clear, in a folder of its own.
  std::filesystem::create_directory(Path("more"));
  fixtures::WriteModule(Path("more/x.it"), "Intro");
  Press("clear");
  NamedControl<FolderTree>(*form, "folderTree")->SetFolder(Path("more"));
  RunTheJob();
  EXPECT_EQ(FolderNames(Path("more")), Rows{"Intro.IT"});

  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  NamedControl<RowListView>(*form, "sources")->setFocus();
  QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(FolderNames(Path("more")), Rows{"x.it"});
  EXPECT_EQ(FolderNames(folder.Path()),
            (Rows{"Beyond.IT", "Space Debris.IT", "Space Debris2.IT", "d.it", "more"}));
  EXPECT_TRUE(undo->isEnabled());
  undo->trigger();
  EXPECT_EQ(FolderNames(folder.Path()), (Rows{"a.it", "b.it", "c.it", "d.it", "more"}));
  EXPECT_FALSE(undo->isEnabled());
  Rows closing_texts;
  for (const auto& closing : boxes.closings) closing_texts.push_back(closing.text);
  EXPECT_EQ(closing_texts, (Rows{"3 Files Renamed.", "1 Files Renamed.",
                                 "1 Files Restored.\rRun 2: 1 file renamed in " + Path("more"),
                                 "3 Files Restored.\rRun 1: 3 files renamed in " + folder.Path()}));
  // Nothing left to take back: Ctrl+Z shows no box.
  QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(boxes.closings.size(), 4u);
  EXPECT_TRUE(boxes.notices.empty());
}

TEST_F(WindowRunTest, AnUndoThatLeftAFileBehindStaysOfferedUntilTheFileIsBack) {
  RunTheJob();
  vellicor::testing::WriteFile(Path("c.it"), "a new file under the old name");
  QAction* undo = NamedControl<QAction>(*form, "undo");
  undo->trigger();
  ASSERT_EQ(boxes.failures.size(), 1u);
  EXPECT_EQ(boxes.failures[0], "Error Converting " + Path("Beyond.IT") + " InTo " + Path("c.it") +
                                   "\rA file or folder of that name exists.");
  const std::string run_words = "\rRun 1: 3 files renamed in " + folder.Path();
  EXPECT_EQ(boxes.closings.back().text, "2 Files Restored." + run_words);
  EXPECT_TRUE(undo->isEnabled());
  std::filesystem::remove(Path("c.it"));
  undo->trigger();
  EXPECT_EQ(boxes.closings.back().text, "1 Files Restored." + run_words);
  EXPECT_EQ(FolderNames(folder.Path()), original_names);
  EXPECT_FALSE(undo->isEnabled());
}

TEST_F(WindowRunTest, SkipTheRestEndsTheBoxesAndTheClosingBoxListsEveryFailureWithItsReason) {
  // Fifty modules whose new names are taken already, and one that moves.
  Rows sources;
  for (int i = 0; i < 50; ++i) {
    const std::string number = std::to_string(100 + i);
    fixtures::WriteModule(Path("s" + number + ".it"), "T" + number);
    vellicor::testing::WriteFile(Path("T" + number + ".IT"), "someone else's");
    sources.push_back(Path("s" + number + ".it"));
  }
  fixtures::WriteModule(Path("ok.it"), "Fine");
  sources.push_back(Path("ok.it"));
  for (const std::string& source : sources) form->Sources().AppendRow(source);
  boxes.skip_at_failure = 3;
  Press("generateList");
  Press("renameAll");

  const std::string exists = "A file or folder of that name exists.";
  ASSERT_EQ(boxes.failures.size(), 3u);
  EXPECT_EQ(boxes.failures[0],
            "Error Converting " + Path("s100.it") + " InTo " + Path("T100.IT") + "\r" + exists);
  ASSERT_EQ(boxes.closings.size(), 1u);
  const auto& closing = boxes.closings[0];
  EXPECT_EQ(closing.text, "1 Files Renamed.");
  EXPECT_TRUE(closing.offered_undo);
  ASSERT_EQ(closing.failures.size(), 50u);
  EXPECT_EQ(closing.failures[49],
            "Error Converting " + Path("s149.it") + " InTo " + Path("T149.IT") + "\r    " + exists);
  EXPECT_TRUE(std::filesystem::exists(Path("Fine.IT")));

  // Every failed row is marked in both lists: an icon and the reason for a screen reader.
  for (RowListView* list : Lists()) {
    list->PublishRows();
    for (int row = 0; row < 50; ++row) {
      EXPECT_EQ(list->MarkOf(row), RowMark::kFailed);
      EXPECT_TRUE(HasIcon(list, row));
      EXPECT_EQ(Description(list, row).toStdString(), "Not renamed: " + exists);
    }
    EXPECT_EQ(list->MarkOf(50), RowMark::kNone);
    EXPECT_TRUE(Description(list, 50).isEmpty());
  }

  // The next run shows its failures one by one again.
  Press("clear");
  boxes.failures.clear();
  form->Sources().AppendRow(Path("s100.it"));
  form->Sources().AppendRow(Path("s101.it"));
  Press("generateList");
  Press("renameAll");
  EXPECT_EQ(boxes.failures.size(), 2u);
  EXPECT_TRUE(boxes.closings.back().failures.empty());
}

TEST_F(WindowRunTest, RowsWhoseNewPathIsTheirSourceAreMarkedLeftAlone) {
  // An Italian text file that is no module: it keeps its name.
  fixtures::WriteBytes(Path("README.it"), "Leggimi: istruzioni per l'uso del programma.\n");
  NamedControl<ModuleFileList>(*form, "moduleFiles")->Refresh();
  Press("add");
  ASSERT_EQ(form->Sources().RowText(4), Path("README.it"));
  Press("generateList");
  // Row 0, corrected back to its own path, row 3, whose title is empty, and the text file.
  form->NewNames().SelectRow(0);
  form->SetCorrectionText(Path("a.it"));
  Press("update");
  Press("renameAll");
  for (RowListView* list : Lists()) {
    list->PublishRows();
    for (int row : {0, 3, 4}) {
      EXPECT_EQ(list->MarkOf(row), RowMark::kLeftAlone) << row;
      EXPECT_TRUE(HasIcon(list, row));
      EXPECT_EQ(Description(list, row), "Left alone: it keeps its name.");
    }
    for (int row : {1, 2}) EXPECT_EQ(list->MarkOf(row), RowMark::kNone) << row;
  }
  EXPECT_EQ(boxes.closings.back().text, "2 Files Renamed.");
  EXPECT_TRUE(std::filesystem::exists(Path("README.it")));
}

// Stray files among the modules (a 10-byte "b.mod", an 8-byte text named ".XM") stop
// nothing: every row is read, the strays keep their names and are marked left alone.
TEST_F(WindowRunTest, StrayFilesKeepTheirNamesAndStopNothing) {
  fixtures::WriteBytes(Path("b.mod"), "0123456789");
  fixtures::WriteBytes(Path("e.XM"), "Not XM.\n");
  NamedControl<ModuleFileList>(*form, "moduleFiles")->Refresh();
  Press("add");
  ASSERT_EQ(form->Sources().RowCount(), 6);
  Press("generateList");
  EXPECT_TRUE(boxes.errors.empty());
  ASSERT_EQ(form->NewNames().RowCount(), 6);
  Press("renameAll");
  for (int row = 0; row < 6; ++row) {
    const std::string source = form->Sources().RowText(row);
    const bool stray = source == Path("b.mod") || source == Path("e.XM");
    if (stray || source == Path("d.it")) {
      EXPECT_EQ(NamedControl<RowListView>(*form, "sources")->MarkOf(row), RowMark::kLeftAlone)
          << source;
    } else {
      EXPECT_EQ(NamedControl<RowListView>(*form, "sources")->MarkOf(row), RowMark::kNone) << source;
    }
  }
  EXPECT_EQ(boxes.closings.back().text, "3 Files Renamed.");
  EXPECT_TRUE(std::filesystem::exists(Path("b.mod")));
  EXPECT_TRUE(std::filesystem::exists(Path("e.XM")));
}

TEST_F(WindowRunTest, ClearAfterTheRunStartsANewJobWhereThePanelStands) {
  RunTheJob();
  EXPECT_TRUE(NamedControl<QPushButton>(*form, "clear")->isEnabled());
  Press("clear");
  EXPECT_EQ(form->Phase(), JobPhase::kCollecting);
  EXPECT_EQ(form->Sources().RowCount(), 0);
  EXPECT_EQ(form->NewNames().RowCount(), 0);
  EXPECT_EQ(form->CorrectionText(), "New File Name");
  for (auto name : {"add", "clear", "generateList"}) {
    EXPECT_TRUE(NamedControl<QPushButton>(*form, name)->isEnabled());
  }
  for (auto name : {"update", "renameAll"}) {
    EXPECT_FALSE(NamedControl<QPushButton>(*form, name)->isEnabled());
  }
  EXPECT_EQ(form->CurrentFolderText(), folder.Path());
  // The new job takes the files under their new names.
  Press("add");
  EXPECT_EQ(RowsOf(form->Sources()), (Rows{Path("Beyond.IT"), Path("d.it"), Path("Space Debris.IT"),
                                           Path("Space Debris2.IT")}));
  EXPECT_EQ(NamedControl<RowListView>(*form, "sources")->MarkOf(0), RowMark::kNone);
}

}  // namespace
}  // namespace vellicor::ui
