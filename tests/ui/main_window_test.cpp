#include "ui/main_window.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QCursor>
#include <QEnterEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>
#include <algorithm>
#include <filesystem>
#include <memory>

#include "rename/base/errors.h"
#include "rename/files/posix_file_services.h"
#include "tests/support/in_folder.h"
#include "tests/support/rows_of.h"
#include "tests/support/temp_folder.h"
#include "tools/module_fixture.h"
#include "ui/form_description.h"

namespace vellicor::ui {
namespace {

using Rows = std::vector<std::string>;
using testing::InFolder;
using testing::RowsOf;

class MainWindowTest : public ::testing::Test {
 protected:
  // a.it and b.it share a title, c.it has its own, d.it has none.
  void SetUp() override {
    fixtures::WriteModule(folder / "b.it", "Space Debris");
    fixtures::WriteModule(folder / "a.it", "Space Debris");
    fixtures::WriteModule(folder / "c.it", "Beyond");
    fixtures::WriteModule(folder / "d.it", "");
    in_folder = std::make_unique<InFolder>(folder.Path());  // the window starts there
    form = std::make_unique<MainWindow>(
        SystemFileServices(), [this](const std::string& text) { notices.push_back(text); },
        [this](const std::string& message) {
          errors.push_back(message);
          grabbers_at_error.push_back(QWidget::mouseGrabber());
        });
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  }

  void TearDown() override {
    form.reset();
    in_folder.reset();
  }

  void Press(std::string_view button) {
    QPushButton* control = form->Button(button);
    ASSERT_NE(control, nullptr);
    QTest::mouseClick(control, Qt::LeftButton);
  }

  void ClickRow(RowListView* list, int row) {
    list->PublishRows();
    list->scrollTo(list->model()->index(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualRect(list->model()->index(row, 0)).center());
  }

  std::string Path(const std::string& name) const { return folder / name; }

  testing::TempFolder folder;
  std::unique_ptr<InFolder> in_folder;
  std::unique_ptr<MainWindow> form;
  Rows notices;
  Rows errors;
  std::vector<QWidget*> grabbers_at_error;
};

TEST_F(MainWindowTest, StartsInTheCollectingPhaseAtTheTopLeftCorner) {
  EXPECT_EQ(form->windowTitle(), "Vellicor Ver 1.0");
  EXPECT_EQ(form->frameGeometry(), QRect(0, 0, 615, 480));
  EXPECT_EQ(form->Sources().RowCount(), 0);
  EXPECT_EQ(form->NewNames().RowCount(), 0);
  EXPECT_EQ(form->CorrectionText(), "New File Name");
  for (const auto& control : kMainWindowControls) {
    SCOPED_TRACE(control.name);
    QWidget* widget = form->Control(control.name);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->isEnabled(), control.name != "update" && control.name != "renameAll");
    EXPECT_EQ(widget->accessibleDescription().toStdString(), control.hint);
    EXPECT_FALSE(widget->accessibleName().isEmpty());
    EXPECT_TRUE(widget->toolTip().isEmpty());
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
      EXPECT_EQ(button->text().toStdString(), control.caption);
      EXPECT_FALSE(button->isDefault());
      EXPECT_FALSE(button->autoDefault());
    }
  }
  // The module file list shows the start-up folder at once; no box was needed.
  EXPECT_EQ(RowsOf(form->ModuleFiles()), (Rows{"a.it", "b.it", "c.it", "d.it"}));
  EXPECT_EQ(form->CurrentFolderText(), folder.Path());
  EXPECT_TRUE(notices.empty());
  EXPECT_TRUE(errors.empty());
}

TEST_F(MainWindowTest, TabVisitsTheControlsInTheOrderOfTheDescription) {
  std::vector<std::string> expected;
  for (const auto& control : kMainWindowControls) {
    if (control.enabled) expected.emplace_back(control.name);
  }
  std::vector<std::string> visited;
  QWidget* first = form->Control(kMainWindowControls.front().name);
  QWidget* at = first;
  do {
    if (at->isEnabled() && at->focusPolicy() != Qt::NoFocus && !at->objectName().isEmpty() &&
        form->Control(at->objectName().toStdString()) == at) {
      visited.push_back(at->objectName().toStdString());
    }
    at = at->nextInFocusChain();
  } while (at != first);
  EXPECT_EQ(visited, expected);
}

// Where the controls stand in the faces that Linux offers for the design's: at the offscreen
// platform's 96 dots per inch the 13-pixel design font is 10 pixels high, a line of it 14
// pixels in Nimbus Sans (fonts-urw-base35, a substitute) and 11 in DejaVu Sans (the usual
// default face), and every edge moves to that over 16 of its design place, rounded on its own.
// The volume selector and the edit box keep their frame around one line.
struct FontLayout {
  const char* family;  // as the font database names it, before any foundry
  int text_height;
  std::vector<std::pair<std::string_view, QRect>> controls;
};

const FontLayout kFontLayouts[] = {
    {"Nimbus Sans",
     14,
     {{"moduleFiles", {0, 0, 197, 120}},
      {"folderTree", {203, 0, 197, 120}},
      {"volumeSelector", {406, 63, 120, 20}},
      {"sources", {0, 126, 526, 99}},
      {"add", {406, 84, 57, 36}},
      {"clear", {469, 84, 57, 36}},
      {"newNames", {0, 231, 526, 99}},
      {"generateList", {441, 336, 85, 50}},
      {"correction", {0, 336, 344, 22}},
      {"update", {350, 336, 92, 22}},
      {"renameAll", {0, 357, 344, 29}},
      {"exit", {406, 7, 120, 50}},
      {"help", {350, 357, 92, 29}}}},
    {"DejaVu Sans",
     11,
     {{"moduleFiles", {0, 0, 155, 94}},
      {"folderTree", {160, 0, 154, 94}},
      {"volumeSelector", {319, 50, 94, 17}},
      {"sources", {0, 99, 413, 78}},
      {"add", {319, 66, 45, 28}},
      {"clear", {369, 66, 44, 28}},
      {"newNames", {0, 182, 413, 77}},
      {"generateList", {347, 264, 66, 39}},
      {"correction", {0, 264, 270, 19}},
      {"update", {275, 264, 72, 17}},
      {"renameAll", {0, 281, 270, 22}},
      {"exit", {319, 6, 94, 39}},
      {"help", {275, 281, 72, 22}}}},
};

TEST_F(MainWindowTest, ControlsStandAtTheirScaledPlacesInTheFontInUse) {
  if (QGuiApplication::primaryScreen()->logicalDotsPerInchY() != 96) {
    GTEST_SKIP() << "the figures are for 96 dots per inch";
  }
  EXPECT_EQ(form->font().pixelSize(), 10);
  const QString family = QFontInfo(form->font()).family();
  const auto layout =
      std::find_if(std::begin(kFontLayouts), std::end(kFontLayouts),
                   [&](const FontLayout& l) { return family.startsWith(l.family); });
  if (layout == std::end(kFontLayouts)) {
    GTEST_SKIP() << "no figures for the face " << family.toStdString();
  }
  EXPECT_EQ(QFontMetrics(form->font()).height(), layout->text_height);
  for (const auto& [name, rect] : layout->controls) {
    SCOPED_TRACE(std::string(name));
    EXPECT_EQ(form->Control(name)->geometry(), rect);
  }
}

TEST_F(MainWindowTest, ASmallWindowScrollsToEveryControlAndAMaximisedOneKeepsThemInPlace) {
  const QRect button4 = form->Control("generateList")->geometry();
  form->resize(200, 150);
  QCoreApplication::processEvents();
  EXPECT_TRUE(form->ScrollArea()->horizontalScrollBar()->isVisible());
  EXPECT_TRUE(form->ScrollArea()->verticalScrollBar()->isVisible());
  form->ScrollArea()->ensureWidgetVisible(form->Control("generateList"));
  form->resize(1200, 900);
  QCoreApplication::processEvents();
  EXPECT_FALSE(form->ScrollArea()->verticalScrollBar()->isVisible());
  EXPECT_EQ(form->Control("generateList")->geometry(), button4);
}

TEST_F(MainWindowTest, AWholeJobFromAddToTheClosingCount) {
  Press("add");
  const Rows sources = {Path("a.it"), Path("b.it"), Path("c.it"), Path("d.it")};
  EXPECT_EQ(RowsOf(form->Sources()), sources);

  Press("generateList");
  EXPECT_EQ(RowsOf(form->NewNames()), (Rows{Path("Space Debris.IT"), Path("Space Debris2.IT"),
                                            Path("Beyond.IT"), Path("d.it")}));
  for (auto name : {"add", "clear", "generateList"}) EXPECT_FALSE(form->Button(name)->isEnabled());
  EXPECT_TRUE(form->Button("update")->isEnabled());
  EXPECT_EQ(form->NewNamesControl()->SelectedRow(), 0);
  EXPECT_EQ(form->CorrectionText(), Path("Space Debris.IT"));

  // The lists are linked by mouse and by keyboard.
  ClickRow(form->SourcesControl(), 2);
  EXPECT_EQ(form->NewNamesControl()->SelectedRow(), 2);
  EXPECT_EQ(form->CorrectionText(), Path("Beyond.IT"));
  form->NewNamesControl()->setFocus();
  QTest::keyClick(form->NewNamesControl(), Qt::Key_Up);
  EXPECT_EQ(form->SourcesControl()->SelectedRow(), 1);
  EXPECT_EQ(form->CorrectionText(), Path("Space Debris2.IT"));

  // A correction typed into the correction box and confirmed with UpDate.
  form->CorrectionEdit()->selectAll();
  QTest::keyClicks(form->CorrectionEdit(), QString::fromStdString(Path("Debris Two.IT")));
  Press("update");
  EXPECT_EQ(form->NewNames().RowText(1), Path("Debris Two.IT"));
  EXPECT_TRUE(notices.empty());

  Press("renameAll");
  EXPECT_FALSE(form->Button("update")->isEnabled());
  EXPECT_FALSE(form->Button("renameAll")->isEnabled());
  EXPECT_EQ(notices, (Rows{"3 Files Renamed."}));
  EXPECT_TRUE(errors.empty());
  for (auto name : {"Space Debris.IT", "Debris Two.IT", "Beyond.IT", "d.it"}) {
    EXPECT_TRUE(std::filesystem::exists(Path(name))) << name;
  }
  for (auto name : {"a.it", "b.it", "c.it"}) EXPECT_FALSE(std::filesystem::exists(Path(name)));
}

// A file that cannot be read ends Generate List in the error box. The rows before it stay and
// can be renamed; with none, the window is still collecting and Generate List can be pressed.
struct MissingFile {
  const char* name;
  const char* removed;  // of a.it to d.it
  int rows_before;
};

class GenerateListFailureTest : public MainWindowTest,
                                public ::testing::WithParamInterface<MissingFile> {};

TEST_P(GenerateListFailureTest, ShowsTheErrorBoxAndKeepsTheRowsBeforeTheFile) {
  const MissingFile& c = GetParam();
  Press("add");
  std::filesystem::remove(Path(c.removed));
  Press("generateList");
  EXPECT_EQ(errors, (Rows{"File not found"}));
  EXPECT_EQ(form->NewNames().RowCount(), c.rows_before);
  EXPECT_EQ(form->Button("generateList")->isEnabled(), c.rows_before == 0);
  EXPECT_EQ(form->Button("renameAll")->isEnabled(), c.rows_before > 0);
}

INSTANTIATE_TEST_SUITE_P(Files, GenerateListFailureTest,
                         ::testing::Values(MissingFile{"First", "a.it", 0},
                                           MissingFile{"Third", "c.it", 2}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(MainWindowTest, ASourceRowWithoutANewNameGivesTheRowIndexErrorAndKeepsTheCorrection) {
  Press("add");
  std::filesystem::remove(Path("c.it"));
  Press("generateList");
  ASSERT_EQ(form->NewNames().RowCount(), 2);
  const std::string shown = form->CorrectionText();
  ClickRow(form->SourcesControl(), 3);
  EXPECT_EQ(errors, (Rows{"File not found", "List index out of bounds"}));
  EXPECT_EQ(form->CorrectionText(), shown);
  EXPECT_EQ(form->SourcesControl()->SelectedRow(), 3);
  ClickRow(form->SourcesControl(), 1);
  EXPECT_EQ(form->CorrectionText(), Path("Space Debris2.IT"));
}

// Opens the folder tree's entry that reads `name`, by a double click.
void OpenFolderEntry(FolderTree* list, const QString& name) {
  const QModelIndexList found =
      list->model()->match(list->model()->index(0, 0), Qt::DisplayRole, name, 1, Qt::MatchExactly);
  ASSERT_EQ(found.size(), 1);
  list->scrollTo(found.front());
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                     list->visualRect(found.front()).center());
}

TEST_F(MainWindowTest, OpeningAFolderMovesTheFileListAndAddTakesItsModules) {
  std::filesystem::create_directory(Path("sub"));
  fixtures::WriteModule(Path("sub/x.it"), "Sub");
  form->FolderTreeControl()->SetFolder(Path("sub"));  // away and back: the list is read anew
  form->FolderTreeControl()->SetFolder(folder.Path());
  OpenFolderEntry(form->FolderTreeControl(), "sub");
  EXPECT_EQ(form->CurrentFolderText(), Path("sub"));
  EXPECT_EQ(RowsOf(form->ModuleFiles()), (Rows{"x.it"}));
  Press("add");
  EXPECT_EQ(RowsOf(form->Sources()), (Rows{Path("sub/x.it")}));
  EXPECT_TRUE(errors.empty());
}

TEST_F(MainWindowTest, AFolderThatCannotBeEnteredGivesTheErrorBoxAndLeavesBothLists) {
  std::filesystem::create_directory(Path("gone"));
  form->FolderTreeControl()->SetFolder(folder.Path());
  form->FolderTreeControl()->SetFolder(Path("gone"));
  form->FolderTreeControl()->SetFolder(folder.Path());
  std::filesystem::remove(Path("gone"));
  OpenFolderEntry(form->FolderTreeControl(), "gone");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(form->CurrentFolderText(), folder.Path());
  EXPECT_EQ(RowsOf(form->ModuleFiles()), (Rows{"a.it", "b.it", "c.it", "d.it"}));
}

TEST_F(MainWindowTest, TheGuardCancelsAMouseGrabBeforeTheErrorBox) {
  form->SourcesControl()->grabMouse();
  form->Guarded([] { throw RowIndexError(); });
  ASSERT_EQ(errors, (Rows{"List index out of bounds"}));
  EXPECT_EQ(grabbers_at_error, (std::vector<QWidget*>{nullptr}));
}

TEST_F(MainWindowTest, HelpShowsTheHelpTextAndChangesNothing) {
  Press("add");
  Press("help");
  ASSERT_EQ(notices.size(), 1u);
  // The box shows the help text byte for byte, its lines broken by carriage returns alone:
  // 1,381 bytes whose FNV-1a digest is this.
  const std::string& help = notices.front();
  std::uint64_t hash = 0xcbf29ce484222325u;
  for (char byte : help) hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3u;
  EXPECT_EQ(help.size(), 1381u);
  EXPECT_EQ(hash, 0x7ff69549ae0c1e4cu) << help;
  EXPECT_EQ(form->Sources().RowCount(), 4);
  EXPECT_TRUE(form->Button("add")->isEnabled());
}

TEST_F(MainWindowTest, ExitClosesAtOnceInAnyPhase) {
  Press("add");
  Press("generateList");
  Press("exit");
  EXPECT_FALSE(form->isVisible());
  EXPECT_TRUE(notices.empty());
  EXPECT_TRUE(std::filesystem::exists(Path("a.it")));
}

TEST_F(MainWindowTest, SpacePressesTheFocusedButtonAndEnterPressesNone) {
  form->Button("add")->setFocus();
  QTest::keyClick(form->Button("add"), Qt::Key_Return);
  EXPECT_EQ(form->Sources().RowCount(), 0);
  form->CorrectionEdit()->setFocus();
  QTest::keyClick(form->CorrectionEdit(), Qt::Key_Return);
  EXPECT_EQ(form->Sources().RowCount(), 0);
  QTest::keyClick(form->Button("add"), Qt::Key_Space);
  EXPECT_EQ(form->Sources().RowCount(), 4);
}

TEST_F(MainWindowTest, HintsShowAfterTheRestAlsoOnDisabledControlsButNeverOnEdit1) {
  const auto enter = [&](std::string_view name) {
    QWidget* control = form->Control(name);
    QEnterEvent event(QPointF(2, 2), control->mapTo(form.get(), QPointF(2, 2)),
                      control->mapToGlobal(QPointF(2, 2)));
    QCoreApplication::sendEvent(control, &event);
  };
  // The pointer rests where no control is, so only the events sent here count.
  QCursor::setPos(form->mapToGlobal(QPoint(form->width() - 5, form->height() - 5)));
  QCoreApplication::processEvents();
  enter("renameAll");
  EXPECT_FALSE(QToolTip::isVisible());
  QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 2000);
  EXPECT_EQ(QToolTip::text().toStdString(),
            "Finishes The Precces By Renaming All The Files In The Upper Table To The Names In "
            "The Lower One");
  // Moving on while a hint shows: the next one follows quickly.
  enter("exit");
  QTRY_COMPARE_WITH_TIMEOUT(QToolTip::text(), QString("Exit The Program Without Renaming"), 400);
  QToolTip::hideText();
  QTRY_VERIFY(!QToolTip::isVisible());

  enter("correction");
  QTest::qWait(900);
  EXPECT_FALSE(QToolTip::isVisible());
}

TEST_F(MainWindowTest,
       NewNamesShowTheTitlesCharactersAndSourceNamesThatAreNotUtf8ShowReplacements) {
  fixtures::WriteModule(Path("elise.it"), "F\x81r Elise");                 // code page 437
  fixtures::WriteModule(Path("caf\xE9.it"), "Caf\xE9", {0x5131, 0x0214});  // Windows-1252
  form->Sources().AppendRow(Path("elise.it"));
  form->Sources().AppendRow(Path("caf\xE9.it"));
  Press("generateList");
  const auto shown = [](RowListView* list, int row) {
    list->PublishRows();
    return list->model()->index(row, 0).data().toString();
  };
  const QString folder_text = QString::fromStdString(folder.Path());
  EXPECT_EQ(shown(form->NewNamesControl(), 0), folder_text + "/Für Elise.IT");
  EXPECT_EQ(shown(form->NewNamesControl(), 1), folder_text + "/Café.IT");
  EXPECT_EQ(shown(form->SourcesControl(), 1), folder_text + "/caf\uFFFD.it");
  auto* edit = qobject_cast<QLineEdit*>(form->Control("correction"));
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->text(), folder_text + "/Für Elise.IT");
  ClickRow(form->NewNamesControl(), 1);
  EXPECT_EQ(edit->text(), folder_text + "/Café.IT");
  EXPECT_EQ(form->CorrectionText(), Path("Caf\xC3\xA9.IT"));
}

TEST_F(MainWindowTest, Edit1KeepsEveryByteOfARowThatIsNotTouched) {
  const std::string odd = folder / "caf\xE9 \xFF.it";
  fixtures::WriteModule(odd, "");
  form->Sources().AppendRow(odd);
  Press("generateList");
  EXPECT_EQ(form->NewNames().RowText(0), odd);  // empty title: the source path stays
  EXPECT_EQ(form->CorrectionText(), odd);
  Press("update");
  EXPECT_EQ(form->NewNames().RowText(0), odd);
}

}  // namespace
}  // namespace vellicor::ui
