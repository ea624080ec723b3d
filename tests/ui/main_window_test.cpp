#include "ui/main_window.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QCursor>
#include <QEnterEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>
#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>

#include "rename/base/errors.h"
#include "tests/support/scoped_environment.h"
#include "tests/ui/window_fixture.h"
#include "ui/form_description.h"
#include "ui/form_scaling.h"

namespace vellicor::ui {
namespace {

using testing::NamedControl;

using testing::Rows;
using testing::RowsOf;
using MainWindowTest = testing::WindowTest;

TEST_F(MainWindowTest, StartsInTheCollectingPhaseAtTheTopLeftCorner) {
  EXPECT_EQ(form->windowTitle(), "Vellicor Ver 1.0");
  EXPECT_EQ(form->frameGeometry(), QRect(0, 0, 615, 480));
  EXPECT_EQ(form->Sources().RowCount(), 0);
  EXPECT_EQ(form->NewNames().RowCount(), 0);
  EXPECT_EQ(form->CorrectionText(), "New File Name");
  for (const auto& control : kMainWindowControls) {
    SCOPED_TRACE(control.name);
    QWidget* widget = NamedControl(*form, control.name);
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
  EXPECT_TRUE(boxes.notices.empty());
  EXPECT_TRUE(boxes.errors.empty());
  EXPECT_FALSE(NamedControl<QAction>(*form, "undo")->isEnabled());
}

// The work's order: the folder panel, the buttons that fill the lists, the lists, the
// correction, the run, Help and Exit (UpDate and Rename All Files are disabled at start).
TEST_F(MainWindowTest, TabFollowsTheWork) {
  const std::vector<std::string> expected = {
      "moduleFiles", "folderTree", "volumeSelector", "add",  "clear", "generateList",
      "sources",     "newNames",   "correction",     "help", "exit"};
  std::vector<std::string> visited;
  QWidget* first = NamedControl(*form, "moduleFiles");
  QWidget* at = first;
  do {
    if (at->isEnabled() && at->focusPolicy() != Qt::NoFocus && !at->objectName().isEmpty() &&
        NamedControl(*form, at->objectName().toStdString()) == at) {
      visited.push_back(at->objectName().toStdString());
    }
    at = at->nextInFocusChain();
  } while (at != first);
  EXPECT_EQ(visited, expected);
}

DesignRect RectOf(const QWidget* control) {
  const QRect rect = control->geometry();
  return {rect.x(), rect.y(), rect.width(), rect.height()};
}

// Where the controls stand in the faces that Linux offers for the design's: at the offscreen
// platform's 96 dots per inch the 13-pixel design font is 10 pixels high, a line of it 14
// pixels in Nimbus Sans (fonts-urw-base35, a substitute) and 11 in DejaVu Sans (the usual
// default face), and every edge moves to that over 16 of its design place, rounded on its own.
// The volume selector and the edit box keep their frame around one line. The window, larger
// than the form there, grows each control by its share of what it has beyond the form.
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
      {"update", {350, 336, 91, 21}},
      {"renameAll", {0, 358, 344, 28}},
      {"exit", {406, 7, 120, 50}},
      {"help", {350, 357, 91, 29}}}},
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
      {"renameAll", {0, 283, 270, 20}},
      {"exit", {319, 6, 94, 39}},
      {"help", {275, 281, 72, 22}}}},
};

TEST_F(MainWindowTest, ControlsStandAtTheirScaledPlacesInTheFontInUseGrownToTheWindow) {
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
  const DesignRect extent = FormExtent(kMainWindowDescription, layout->text_height);
  const QSize canvas = NamedControl<QScrollArea>(*form, "scrollArea")->widget()->size();
  ASSERT_GE(canvas.width(), extent.width);
  ASSERT_GE(canvas.height(), extent.height);
  for (const auto& control_rect : layout->controls) {
    const std::string_view name = control_rect.first;
    const QRect& rect = control_rect.second;
    SCOPED_TRACE(std::string(name));
    const auto described = std::find_if(kMainWindowControls.begin(), kMainWindowControls.end(),
                                        [&](const auto& control) { return control.name == name; });
    const DesignRect grown =
        GrownRect({rect.x(), rect.y(), rect.width(), rect.height()}, described->growth,
                  canvas.width() - extent.width, canvas.height() - extent.height);
    QRect expected(grown.left, grown.top, grown.width, grown.height);
    // A list grown by a line or more has its label in the top of its room.
    if (auto* label = NamedControl<QLabel>(*form, std::string(name) + "Label");
        label != nullptr && label->isVisible()) {
      EXPECT_EQ(label->geometry(), QRect(grown.left, grown.top, grown.width, label->height()));
      expected.setTop(expected.top() + label->height());
    }
    EXPECT_EQ(NamedControl(*form, name)->geometry(), expected);
  }
}

TEST_F(MainWindowTest, ALargerWindowGrowsTheListsAndASmallerOneScrollsToEveryControl) {
  auto* scroll_area = NamedControl<QScrollArea>(*form, "scrollArea");
  form->resize(200, 150);
  QCoreApplication::processEvents();
  EXPECT_TRUE(scroll_area->horizontalScrollBar()->isVisible());
  EXPECT_TRUE(scroll_area->verticalScrollBar()->isVisible());
  const int text_height = QFontMetrics(form->font()).height();
  for (const auto& control : kMainWindowControls) {
    if (KeepsOwnHeight(control.kind)) continue;
    SCOPED_TRACE(control.name);
    DesignRect expected = ScaledRect(kMainWindowDescription, control.rect, text_height);
    if (control.name == "renameAll") {
      // It starts where the edit box above it, as high as its font needs, ends.
      const DesignRect edit = RectOf(NamedControl(*form, "correction"));
      const int bottom = expected.top + expected.height;
      expected.top = std::max(expected.top, edit.top + edit.height);
      expected.height = bottom - expected.top;
    }
    EXPECT_EQ(RectOf(NamedControl(*form, control.name)), expected);
  }
  std::map<std::string_view, DesignRect> at_form_size;
  for (const auto& control : kMainWindowControls) {
    at_form_size[control.name] = RectOf(NamedControl(*form, control.name));
  }
  const QSize form_canvas = scroll_area->widget()->size();

  form->resize(1200, 900);
  QCoreApplication::processEvents();
  EXPECT_FALSE(scroll_area->verticalScrollBar()->isVisible());
  EXPECT_FALSE(scroll_area->horizontalScrollBar()->isVisible());
  const QSize canvas = scroll_area->widget()->size();
  EXPECT_EQ(canvas, scroll_area->viewport()->size());
  // The lists and the edit box grow; the lists show more rows.
  for (const char* grows : {"moduleFiles", "folderTree", "sources", "newNames"}) {
    EXPECT_GT(NamedControl(*form, grows)->height(), at_form_size[grows].height + 150) << grows;
    EXPECT_GT(NamedControl(*form, grows)->width(), at_form_size[grows].width + 250) << grows;
  }
  EXPECT_EQ(NamedControl(*form, "sources")->geometry().right(), canvas.width() - 1);
  EXPECT_GT(NamedControl<QLineEdit>(*form, "correction")->width(),
            at_form_size["correction"].width + 500);
  // Rename All Files stays as wide as the edit box above it; the other buttons keep their
  // size and their places beside the lists.
  EXPECT_EQ(NamedControl(*form, "renameAll")->width(), NamedControl(*form, "correction")->width());
  const auto right_gap = [](const DesignRect& rect, int width) {
    return width - rect.left - rect.width;
  };
  const auto bottom_gap = [](const DesignRect& rect, int height) {
    return height - rect.top - rect.height;
  };
  for (const auto& control : kMainWindowControls) {
    if (control.kind != ControlKind::kButton) continue;
    SCOPED_TRACE(control.name);
    const DesignRect before = at_form_size[control.name];
    const DesignRect now = RectOf(NamedControl(*form, control.name));
    if (control.name != "renameAll") {
      EXPECT_EQ(now.width, before.width);
    }
    EXPECT_EQ(now.height, before.height);
    if (control.name != "renameAll") {
      EXPECT_EQ(right_gap(now, canvas.width()), right_gap(before, form_canvas.width()));
    }
  }
  for (const char* below : {"generateList", "renameAll", "help"}) {
    EXPECT_EQ(bottom_gap(RectOf(NamedControl(*form, below)), canvas.height()),
              bottom_gap(at_form_size[below], form_canvas.height()))
        << below;
  }
  const auto under_list = [&](std::string_view button, const DesignRect& list) {
    const DesignRect rect = RectOf(NamedControl(*form, button));
    return list.top + list.height - rect.top - rect.height;
  };
  const int add_gap = at_form_size["moduleFiles"].top + at_form_size["moduleFiles"].height -
                      at_form_size["add"].top - at_form_size["add"].height;
  EXPECT_EQ(under_list("add", RectOf(NamedControl<ModuleFileList>(*form, "moduleFiles"))), add_gap);
}

TEST_F(MainWindowTest, AWholeJobFromAddToTheClosingCount) {
  auto* source_list = NamedControl<RowListView>(*form, "sources");
  auto* new_name_list = NamedControl<RowListView>(*form, "newNames");
  auto* correction = NamedControl<QLineEdit>(*form, "correction");
  Press("add");
  const Rows sources = {Path("a.it"), Path("b.it"), Path("c.it"), Path("d.it")};
  EXPECT_EQ(RowsOf(form->Sources()), sources);

  Press("generateList");
  EXPECT_EQ(RowsOf(form->NewNames()), (Rows{Path("Space Debris.IT"), Path("Space Debris2.IT"),
                                            Path("Beyond.IT"), Path("d.it")}));
  for (auto name : {"add", "generateList"}) {
    EXPECT_FALSE(NamedControl<QPushButton>(*form, name)->isEnabled());
  }
  EXPECT_TRUE(NamedControl<QPushButton>(*form, "update")->isEnabled());
  EXPECT_TRUE(NamedControl<QPushButton>(*form, "clear")->isEnabled());
  EXPECT_EQ(new_name_list->SelectedRow(), 0);
  EXPECT_EQ(form->CorrectionText(), Path("Space Debris.IT"));

  // The lists are linked by mouse and by keyboard.
  ClickRow(source_list, 2);
  EXPECT_EQ(new_name_list->SelectedRow(), 2);
  EXPECT_EQ(form->CorrectionText(), Path("Beyond.IT"));
  new_name_list->setFocus();
  QTest::keyClick(new_name_list, Qt::Key_Up);
  EXPECT_EQ(source_list->SelectedRow(), 1);
  EXPECT_EQ(form->CorrectionText(), Path("Space Debris2.IT"));

  // A correction typed into the correction box and confirmed with UpDate.
  correction->selectAll();
  QTest::keyClicks(correction, QString::fromStdString(Path("Debris Two.IT")));
  Press("update");
  EXPECT_EQ(form->NewNames().RowText(1), Path("Debris Two.IT"));
  EXPECT_TRUE(boxes.notices.empty());

  Press("renameAll");
  EXPECT_FALSE(NamedControl<QPushButton>(*form, "update")->isEnabled());
  EXPECT_FALSE(NamedControl<QPushButton>(*form, "renameAll")->isEnabled());
  ASSERT_EQ(boxes.closings.size(), 1u);
  EXPECT_EQ(boxes.closings[0].text, "3 Files Renamed.");
  EXPECT_TRUE(boxes.errors.empty());
  for (auto name : {"Space Debris.IT", "Debris Two.IT", "Beyond.IT", "d.it"}) {
    EXPECT_TRUE(std::filesystem::exists(Path(name))) << name;
  }
  for (auto name : {"a.it", "b.it", "c.it"}) EXPECT_FALSE(std::filesystem::exists(Path(name)));
}

// A file that cannot be read ends Generate List in the error box, which names it. The rows
// before it stay to show how far the run got, but the window is still collecting: nothing is
// renamed from a list that was not read to its end, and Generate List can be pressed again.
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
  EXPECT_EQ(boxes.errors, (Rows{"File not found\r" + Path(c.removed)}));
  EXPECT_EQ(form->NewNames().RowCount(), c.rows_before);
  EXPECT_TRUE(NamedControl<QPushButton>(*form, "generateList")->isEnabled());
  EXPECT_FALSE(NamedControl<QPushButton>(*form, "renameAll")->isEnabled());
  EXPECT_FALSE(NamedControl<QPushButton>(*form, "update")->isEnabled());
  fixtures::WriteModule(Path(c.removed), "Back Again");
  Press("generateList");
  EXPECT_EQ(form->NewNames().RowCount(), 4);
  EXPECT_TRUE(NamedControl<QPushButton>(*form, "renameAll")->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Files, GenerateListFailureTest,
                         ::testing::Values(MissingFile{"First", "a.it", 0},
                                           MissingFile{"Third", "c.it", 2}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(MainWindowTest, ASourceRowWithoutANewNameGivesTheRowIndexErrorAndKeepsTheCorrection) {
  auto* sources = NamedControl<RowListView>(*form, "sources");
  Press("add");
  std::filesystem::remove(Path("c.it"));
  Press("generateList");
  ASSERT_EQ(form->NewNames().RowCount(), 2);
  const std::string shown = form->CorrectionText();
  ClickRow(sources, 3);
  EXPECT_EQ(boxes.errors, (Rows{"File not found\r" + Path("c.it"), "List index out of bounds"}));
  EXPECT_EQ(form->CorrectionText(), shown);
  EXPECT_EQ(sources->SelectedRow(), 3);
  ClickRow(sources, 1);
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
  auto* tree = NamedControl<FolderTree>(*form, "folderTree");
  std::filesystem::create_directory(Path("sub"));
  fixtures::WriteModule(Path("sub/x.it"), "Sub");
  tree->SetFolder(Path("sub"));  // away and back: the list is read anew
  tree->SetFolder(folder.Path());
  OpenFolderEntry(tree, "sub");
  EXPECT_EQ(form->CurrentFolderText(), Path("sub"));
  EXPECT_EQ(RowsOf(form->ModuleFiles()), (Rows{"x.it"}));
  Press("add");
  EXPECT_EQ(RowsOf(form->Sources()), (Rows{Path("sub/x.it")}));
  EXPECT_TRUE(boxes.errors.empty());
}

// The window started in the home folder, which has a music folder.
class PlacesTest : public testing::WindowTest {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(folder / "Music/mods");
    fixtures::WriteModule(folder / "Music/mods/x.it", "Sub");
    home = std::make_unique<vellicor::testing::ScopedEnvironment>("HOME", folder.Path());
    config = std::make_unique<vellicor::testing::ScopedEnvironment>("XDG_CONFIG_HOME",
                                                                    folder / "config");
    WindowTest::SetUp();
  }
  void Pick(int entry) {
    emit NamedControl<VolumeSelector>(*form, "volumeSelector")->activated(entry);
  }

  std::unique_ptr<vellicor::testing::ScopedEnvironment> home;
  std::unique_ptr<vellicor::testing::ScopedEnvironment> config;
};

TEST_F(PlacesTest, PickingAPlaceOpensItAndTheStartFolderStaysAtStart) {
  VolumeSelector* selector = NamedControl<VolumeSelector>(*form, "volumeSelector");
  ASSERT_GE(selector->count(), 3);
  EXPECT_EQ(selector->VolumeRoot(), folder.Path());
  EXPECT_TRUE(selector->SelectedIsPlace());
  EXPECT_EQ(form->CurrentFolderText(), folder.Path());
  Pick(1);
  EXPECT_EQ(form->CurrentFolderText(), Path("Music"));
  NamedControl<FolderTree>(*form, "folderTree")->SetFolder(Path("Music/mods"));
  EXPECT_EQ(RowsOf(form->ModuleFiles()), Rows{"x.it"});
  Pick(0);
  EXPECT_EQ(form->CurrentFolderText(), folder.Path());
  EXPECT_EQ(RowsOf(form->ModuleFiles()), (Rows{"a.it", "b.it", "c.it", "d.it"}));
  EXPECT_TRUE(boxes.errors.empty());
}

TEST_F(MainWindowTest, AFolderThatCannotBeEnteredGivesTheErrorBoxAndLeavesBothLists) {
  auto* tree = NamedControl<FolderTree>(*form, "folderTree");
  std::filesystem::create_directory(Path("gone"));
  tree->SetFolder(folder.Path());
  tree->SetFolder(Path("gone"));
  tree->SetFolder(folder.Path());
  std::filesystem::remove(Path("gone"));
  OpenFolderEntry(tree, "gone");
  // The box names the folder on a line of its own.
  EXPECT_EQ(boxes.errors, (Rows{"Invalid filename\r" + Path("gone")}));
  EXPECT_EQ(form->CurrentFolderText(), folder.Path());
  EXPECT_EQ(RowsOf(form->ModuleFiles()), (Rows{"a.it", "b.it", "c.it", "d.it"}));
}

TEST_F(MainWindowTest, TheGuardCancelsAMouseGrabBeforeTheErrorBox) {
  NamedControl<RowListView>(*form, "sources")->grabMouse();
  form->Guarded([] { throw RowIndexError(); });
  ASSERT_EQ(boxes.errors, (Rows{"List index out of bounds"}));
  EXPECT_EQ(boxes.grabbers_at_error, (std::vector<QWidget*>{nullptr}));
}

TEST_F(MainWindowTest, HelpShowsTheHelpTextAndChangesNothing) {
  Press("add");
  Press("help");
  ASSERT_EQ(boxes.notices.size(), 1u);
  // The box shows the help text byte for byte, its lines broken by carriage returns alone:
  // 2,548 bytes whose FNV-1a digest is this.
  const std::string& help = boxes.notices.front();
  // Undo, in the window and in a terminal; playing; the formats beyond the five.
  EXPECT_NE(help.find("Ctrl+Z"), std::string::npos);
  EXPECT_NE(help.find("\"vellicor --undo\""), std::string::npos);
  // Exactly the characters that become "!", and the numbers a clash gives.
  EXPECT_NE(help.find("The Characters . \" * / \\ ? Or Control\r  Characters."), std::string::npos);
  EXPECT_NE(help.find("All Others, Such As :, Stay."), std::string::npos);
  EXPECT_NE(help.find("Song, Song2, Song3."), std::string::npos);
  // Delete amends a job.
  EXPECT_NE(help.find("The Delete Key Takes The Selected File Out Of Both Lists Before The Run."),
            std::string::npos);
  EXPECT_NE(help.find("Press \"Play\" At The Edit Box (Alt+P)"), std::string::npos);
  EXPECT_NE(help.find("\"669\", \"MTM\" Or \"MED\""), std::string::npos);
  EXPECT_NE(help.find("\"Add With Subfolders\" (Ctrl+Shift+A"), std::string::npos);
  std::uint64_t hash = 0xcbf29ce484222325u;
  for (char byte : help) hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3u;
  EXPECT_EQ(help.size(), 2548u);
  EXPECT_EQ(hash, 0x5ad8b759b781d9eeu) << help;
  EXPECT_EQ(form->Sources().RowCount(), 4);
  EXPECT_TRUE(NamedControl<QPushButton>(*form, "add")->isEnabled());
}

TEST_F(MainWindowTest, ExitClosesAtOnceInAnyPhase) {
  Press("add");
  Press("generateList");
  Press("exit");
  EXPECT_FALSE(form->isVisible());
  EXPECT_TRUE(boxes.notices.empty());
  EXPECT_TRUE(std::filesystem::exists(Path("a.it")));
}

TEST_F(MainWindowTest, HintsShowAfterTheRestAlsoOnDisabledControlsButNeverOnTheCorrectionBox) {
  const auto enter = [&](std::string_view name) {
    QWidget* control = NamedControl(*form, name);
    QEnterEvent event(QPointF(2, 2), control->mapTo(form.get(), QPointF(2, 2)),
                      control->mapToGlobal(QPointF(2, 2)));
    QCoreApplication::sendEvent(control, &event);
  };
  // The pointer rests outside the window, so only the events sent here count.
  QCursor::setPos(form->mapToGlobal(QPoint(form->width() + 50, form->height() + 50)));
  QCoreApplication::processEvents();
  enter("renameAll");
  EXPECT_FALSE(QToolTip::isVisible());
  QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 2000);
  EXPECT_EQ(QToolTip::text().toStdString(),
            "Finishes The Process By Renaming All The Files In The Upper Table To The Names In "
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
  EXPECT_EQ(shown(NamedControl<RowListView>(*form, "newNames"), 0), folder_text + "/Für Elise.IT");
  EXPECT_EQ(shown(NamedControl<RowListView>(*form, "newNames"), 1), folder_text + "/Café.IT");
  EXPECT_EQ(shown(NamedControl<RowListView>(*form, "sources"), 1), folder_text + "/caf\uFFFD.it");
  auto* edit = NamedControl<QLineEdit>(*form, "correction");
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->text(), folder_text + "/Für Elise.IT");
  ClickRow(NamedControl<RowListView>(*form, "newNames"), 1);
  EXPECT_EQ(edit->text(), folder_text + "/Café.IT");
  EXPECT_EQ(form->CorrectionText(), Path("Caf\xC3\xA9.IT"));
}

TEST_F(MainWindowTest, TheCorrectionBoxKeepsEveryByteOfARowThatIsNotTouched) {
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
