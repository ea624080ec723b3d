#include "ui/main_window.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QCursor>
#include <QEnterEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>
#include <filesystem>
#include <memory>

#include "rename/base/errors.h"
#include "rename/files/posix_file_services.h"
#include "tests/support/temp_folder.h"
#include "tools/module_fixture.h"
#include "ui/form_description.h"
#include "ui/form_scaling.h"
#include "ui/help_text.h"

namespace vellicor::ui {
namespace {

using Rows = std::vector<std::string>;

Rows RowsOf(const RowList& list) {
  Rows rows;
  for (int i = 0; i < list.RowCount(); ++i) rows.push_back(list.RowText(i));
  return rows;
}

// The form reads its start-up folder from the process's current folder.
class InFolder {
 public:
  explicit InFolder(const std::string& folder) : saved_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
  }
  ~InFolder() { std::filesystem::current_path(saved_); }

 private:
  std::filesystem::path saved_;
};

class TForm1Test : public ::testing::Test {
 protected:
  // a.it and b.it share a title, c.it has its own, d.it has none.
  void SetUp() override {
    fixtures::WriteModule(folder / "b.it", "Space Debris");
    fixtures::WriteModule(folder / "a.it", "Space Debris");
    fixtures::WriteModule(folder / "c.it", "Beyond");
    fixtures::WriteModule(folder / "d.it", "");
    in_folder = std::make_unique<InFolder>(folder.Path());
    form = std::make_unique<TForm1>(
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

  void ClickRow(TListBox* list, int row) {
    list->PublishRows();
    list->scrollTo(list->model()->index(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualRect(list->model()->index(row, 0)).center());
  }

  std::string Path(const std::string& name) const { return folder / name; }

  testing::TempFolder folder;
  std::unique_ptr<InFolder> in_folder;
  std::unique_ptr<TForm1> form;
  Rows notices;
  Rows errors;
  std::vector<QWidget*> grabbers_at_error;
};

TEST_F(TForm1Test, StartsInTheCollectingPhaseAtTheTopLeftCorner) {
  EXPECT_EQ(Form1, form.get());
  EXPECT_EQ(form->windowTitle(), "Vellicor Ver 1.0");
  EXPECT_EQ(form->frameGeometry(), QRect(0, 0, 615, 480));
  EXPECT_EQ(form->ListBox1().RowCount(), 0);
  EXPECT_EQ(form->ListBox2().RowCount(), 0);
  EXPECT_EQ(form->Edit1Text(), "New File Name");
  for (const auto& control : kForm1Controls) {
    SCOPED_TRACE(control.name);
    QWidget* widget = form->Control(control.name);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->isEnabled(), control.name != "Button5" && control.name != "Button6");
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
  EXPECT_EQ(RowsOf(form->FileBox()), (Rows{"a.it", "b.it", "c.it", "d.it"}));
  EXPECT_EQ(form->CurrentFolderText(), folder.Path());
  EXPECT_TRUE(notices.empty());
  EXPECT_TRUE(errors.empty());
}

TEST_F(TForm1Test, TabVisitsTheControlsInTheOrderOfTheDescription) {
  std::vector<std::string> expected;
  for (const auto& control : kForm1Controls) {
    if (control.enabled) expected.emplace_back(control.name);
  }
  std::vector<std::string> visited;
  QWidget* first = form->Control(kForm1Controls.front().name);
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

TEST_F(TForm1Test, ControlsStandWhereTheScaledDescriptionPutsThem) {
  const int dpi = qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY());
  EXPECT_EQ(form->font().pixelSize(), ScaledFontHeight(kForm1Description, dpi));
  const int text_height = QFontMetrics(form->font()).height();
  for (const auto& control : kForm1Controls) {
    SCOPED_TRACE(control.name);
    DesignRect expected = ScaledRect(kForm1Description, control.rect, text_height);
    if (KeepsOwnHeight(control.kind)) {
      expected.height = FontFollowingHeight(kForm1Description, control.rect, text_height);
    }
    const QRect actual = form->Control(control.name)->geometry();
    EXPECT_EQ((DesignRect{actual.x(), actual.y(), actual.width(), actual.height()}), expected);
  }
}

TEST_F(TForm1Test, ASmallWindowScrollsToEveryControlAndAMaximisedOneKeepsThemInPlace) {
  const QRect button4 = form->Control("Button4")->geometry();
  form->resize(200, 150);
  QCoreApplication::processEvents();
  EXPECT_TRUE(form->ScrollArea()->horizontalScrollBar()->isVisible());
  EXPECT_TRUE(form->ScrollArea()->verticalScrollBar()->isVisible());
  form->ScrollArea()->ensureWidgetVisible(form->Control("Button4"));
  form->resize(1200, 900);
  QCoreApplication::processEvents();
  EXPECT_FALSE(form->ScrollArea()->verticalScrollBar()->isVisible());
  EXPECT_EQ(form->Control("Button4")->geometry(), button4);
}

TEST_F(TForm1Test, AWholeJobFromAddToTheClosingCount) {
  Press("Button1");
  const Rows sources = {Path("a.it"), Path("b.it"), Path("c.it"), Path("d.it")};
  EXPECT_EQ(RowsOf(form->ListBox1()), sources);

  Press("Button4");
  EXPECT_EQ(RowsOf(form->ListBox2()), (Rows{Path("Space Debris.IT"), Path("Space Debris2.IT"),
                                            Path("Beyond.IT"), Path("d.it")}));
  for (auto name : {"Button1", "Button2", "Button4"}) EXPECT_FALSE(form->Button(name)->isEnabled());
  EXPECT_TRUE(form->Button("Button5")->isEnabled());
  EXPECT_EQ(form->ListBox2Control()->SelectedRow(), 0);
  EXPECT_EQ(form->Edit1Text(), Path("Space Debris.IT"));

  // The lists are linked by mouse and by keyboard.
  ClickRow(form->ListBox1Control(), 2);
  EXPECT_EQ(form->ListBox2Control()->SelectedRow(), 2);
  EXPECT_EQ(form->Edit1Text(), Path("Beyond.IT"));
  form->ListBox2Control()->setFocus();
  QTest::keyClick(form->ListBox2Control(), Qt::Key_Up);
  EXPECT_EQ(form->ListBox1Control()->SelectedRow(), 1);
  EXPECT_EQ(form->Edit1Text(), Path("Space Debris2.IT"));

  // A correction typed into Edit1 and confirmed with UpDate.
  form->Edit1()->selectAll();
  QTest::keyClicks(form->Edit1(), QString::fromStdString(Path("Debris Two.IT")));
  Press("Button5");
  EXPECT_EQ(form->ListBox2().RowText(1), Path("Debris Two.IT"));
  EXPECT_TRUE(notices.empty());

  Press("Button6");
  EXPECT_FALSE(form->Button("Button5")->isEnabled());
  EXPECT_FALSE(form->Button("Button6")->isEnabled());
  EXPECT_EQ(notices, (Rows{"3 Files Renamed."}));
  EXPECT_TRUE(errors.empty());
  for (auto name : {"Space Debris.IT", "Debris Two.IT", "Beyond.IT", "d.it"}) {
    EXPECT_TRUE(std::filesystem::exists(Path(name))) << name;
  }
  for (auto name : {"a.it", "b.it", "c.it"}) EXPECT_FALSE(std::filesystem::exists(Path(name)));
}

TEST_F(TForm1Test, AFileThatCannotBeReadEndsGenerateListInTheErrorBoxAndTheWindowGoesOn) {
  Press("Button1");
  std::filesystem::remove(Path("c.it"));
  Press("Button4");
  EXPECT_EQ(errors, (Rows{"File not found"}));
  EXPECT_EQ(form->ListBox2().RowCount(), 2);
  EXPECT_TRUE(form->Button("Button6")->isEnabled());

  // A source row without a counterpart: the list index error, Edit1 kept.
  const std::string shown = form->Edit1Text();
  ClickRow(form->ListBox1Control(), 3);
  EXPECT_EQ(errors, (Rows{"File not found", "List index out of bounds"}));
  EXPECT_EQ(form->Edit1Text(), shown);
  EXPECT_EQ(form->ListBox1Control()->SelectedRow(), 3);
  ClickRow(form->ListBox1Control(), 1);
  EXPECT_EQ(form->Edit1Text(), Path("Space Debris2.IT"));
}

TEST_F(TForm1Test, AFailureOnTheFirstFileLeavesTheCollectingPhase) {
  Press("Button1");
  std::filesystem::remove(Path("a.it"));
  Press("Button4");
  EXPECT_EQ(errors, (Rows{"File not found"}));
  EXPECT_EQ(form->ListBox2().RowCount(), 0);
  EXPECT_TRUE(form->Button("Button4")->isEnabled());
  EXPECT_FALSE(form->Button("Button6")->isEnabled());
}

// Opens the directory list's entry that reads `name`, by a double click.
void OpenFolderEntry(TDirectoryListBox* list, const QString& name) {
  const QModelIndexList found =
      list->model()->match(list->model()->index(0, 0), Qt::DisplayRole, name, 1, Qt::MatchExactly);
  ASSERT_EQ(found.size(), 1);
  list->scrollTo(found.front());
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                     list->visualRect(found.front()).center());
}

TEST_F(TForm1Test, OpeningAFolderMovesTheFileListAndAddTakesItsModules) {
  std::filesystem::create_directory(Path("sub"));
  fixtures::WriteModule(Path("sub/x.it"), "Sub");
  form->DirBox()->SetDirectory(Path("sub"));  // away and back: the list is read anew
  form->DirBox()->SetDirectory(folder.Path());
  OpenFolderEntry(form->DirBox(), "sub");
  EXPECT_EQ(form->CurrentFolderText(), Path("sub"));
  EXPECT_EQ(RowsOf(form->FileBox()), (Rows{"x.it"}));
  Press("Button1");
  EXPECT_EQ(RowsOf(form->ListBox1()), (Rows{Path("sub/x.it")}));
  EXPECT_TRUE(errors.empty());
}

TEST_F(TForm1Test, AFolderThatCannotBeEnteredGivesTheErrorBoxAndLeavesBothLists) {
  std::filesystem::create_directory(Path("gone"));
  form->DirBox()->SetDirectory(folder.Path());
  form->DirBox()->SetDirectory(Path("gone"));
  form->DirBox()->SetDirectory(folder.Path());
  std::filesystem::remove(Path("gone"));
  OpenFolderEntry(form->DirBox(), "gone");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(form->CurrentFolderText(), folder.Path());
  EXPECT_EQ(RowsOf(form->FileBox()), (Rows{"a.it", "b.it", "c.it", "d.it"}));
}

TEST_F(TForm1Test, TheGuardCancelsAMouseGrabBeforeTheErrorBox) {
  form->ListBox1Control()->grabMouse();
  form->Guarded([] { throw EStringListError(); });
  ASSERT_EQ(errors, (Rows{"List index out of bounds"}));
  EXPECT_EQ(grabbers_at_error, (std::vector<QWidget*>{nullptr}));
}

TEST_F(TForm1Test, HelpShowsTheHelpTextAndChangesNothing) {
  Press("Button1");
  Press("Button3");
  ASSERT_EQ(notices.size(), 1u);
  const std::string& help = notices.front();
  EXPECT_EQ(help, kHelpText);
  EXPECT_EQ(std::count(help.begin(), help.end(), '\r'), 25);
  EXPECT_EQ(help.find('\n'), std::string::npos);
  EXPECT_EQ(help.substr(0, 19), "          Vellicor\r");
  EXPECT_EQ(help.substr(help.size() - 65),
            "\r \r                                             Made By Kelvorth ");
  // FNV-1a of the 1,261 bytes as the help text reads.
  std::uint64_t hash = 0xcbf29ce484222325u;
  for (char byte : help) hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3u;
  EXPECT_EQ(help.size(), 1261u);
  EXPECT_EQ(hash, 0x5ff0f0129f0ac6e9u);
  EXPECT_EQ(form->ListBox1().RowCount(), 4);
  EXPECT_TRUE(form->Button("Button1")->isEnabled());
}

TEST_F(TForm1Test, ExitClosesAtOnceInAnyPhase) {
  Press("Button1");
  Press("Button4");
  Press("Button7");
  EXPECT_FALSE(form->isVisible());
  EXPECT_TRUE(notices.empty());
  EXPECT_TRUE(std::filesystem::exists(Path("a.it")));
}

TEST_F(TForm1Test, SpacePressesTheFocusedButtonAndEnterPressesNone) {
  form->Button("Button1")->setFocus();
  QTest::keyClick(form->Button("Button1"), Qt::Key_Return);
  EXPECT_EQ(form->ListBox1().RowCount(), 0);
  form->Edit1()->setFocus();
  QTest::keyClick(form->Edit1(), Qt::Key_Return);
  EXPECT_EQ(form->ListBox1().RowCount(), 0);
  QTest::keyClick(form->Button("Button1"), Qt::Key_Space);
  EXPECT_EQ(form->ListBox1().RowCount(), 4);
}

TEST_F(TForm1Test, HintsShowAfterTheRestAlsoOnDisabledControlsButNeverOnEdit1) {
  const auto enter = [&](std::string_view name) {
    QWidget* control = form->Control(name);
    QEnterEvent event(QPointF(2, 2), control->mapTo(form.get(), QPointF(2, 2)),
                      control->mapToGlobal(QPointF(2, 2)));
    QCoreApplication::sendEvent(control, &event);
  };
  // The pointer rests where no control is, so only the events sent here count.
  QCursor::setPos(form->mapToGlobal(QPoint(form->width() - 5, form->height() - 5)));
  QCoreApplication::processEvents();
  enter("Button6");
  EXPECT_FALSE(QToolTip::isVisible());
  QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 2000);
  EXPECT_EQ(QToolTip::text().toStdString(),
            "Finishes The Precces By Renaming All The Files In The Upper Table To The Names In "
            "The Lower One");
  // Moving on while a hint shows: the next one follows quickly.
  enter("Button7");
  QTRY_COMPARE_WITH_TIMEOUT(QToolTip::text(), QString("Exit The Program Without Renaming"), 400);
  QToolTip::hideText();
  QTRY_VERIFY(!QToolTip::isVisible());

  enter("Edit1");
  QTest::qWait(900);
  EXPECT_FALSE(QToolTip::isVisible());
}

TEST_F(TForm1Test, NewNamesShowTheTitlesCharactersAndSourceNamesThatAreNotUtf8ShowReplacements) {
  fixtures::WriteModule(Path("elise.it"), "F\x81r Elise");                 // code page 437
  fixtures::WriteModule(Path("caf\xE9.it"), "Caf\xE9", {0x5131, 0x0214});  // Windows-1252
  form->ListBox1().AppendRow(Path("elise.it"));
  form->ListBox1().AppendRow(Path("caf\xE9.it"));
  Press("Button4");
  const auto shown = [](TListBox* list, int row) {
    list->PublishRows();
    return list->model()->index(row, 0).data().toString();
  };
  const QString folder_text = QString::fromStdString(folder.Path());
  EXPECT_EQ(shown(form->ListBox2Control(), 0), folder_text + "/Für Elise.IT");
  EXPECT_EQ(shown(form->ListBox2Control(), 1), folder_text + "/Café.IT");
  EXPECT_EQ(shown(form->ListBox1Control(), 1), folder_text + "/caf\uFFFD.it");
  auto* edit = qobject_cast<QLineEdit*>(form->Control("Edit1"));
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->text(), folder_text + "/Für Elise.IT");
  ClickRow(form->ListBox2Control(), 1);
  EXPECT_EQ(edit->text(), folder_text + "/Café.IT");
  EXPECT_EQ(form->Edit1Text(), Path("Caf\xC3\xA9.IT"));
}

TEST_F(TForm1Test, Edit1KeepsEveryByteOfARowThatIsNotTouched) {
  const std::string odd = folder / "caf\xE9 \xFF.it";
  fixtures::WriteModule(odd, "");
  form->ListBox1().AppendRow(odd);
  Press("Button4");
  EXPECT_EQ(form->ListBox2().RowText(0), odd);  // empty title: the source path stays
  EXPECT_EQ(form->Edit1Text(), odd);
  Press("Button5");
  EXPECT_EQ(form->ListBox2().RowText(0), odd);
}

}  // namespace
}  // namespace vellicor::ui
