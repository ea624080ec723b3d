// What a file manager drops onto the window: the URI list read as bytes, and the drop added
// as Add adds a folder.
#include "ui/dropped_paths.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>

#include "tests/support/file_tree.h"
#include "tests/ui/window_fixture.h"

namespace vellicor::ui {
namespace {

using testing::Rows;
using testing::RowsOf;

TEST(LocalPathsOfUriListTest, TakesThisMachinesFilesAsTheBytesTheyEscape) {
  const struct {
    const char* list;
    Rows paths;
  } cases[] = {
      {"file:///home/ann/mods\r\nfile:///tmp/a%20b.it\r\n", {"/home/ann/mods", "/tmp/a b.it"}},
      // Bytes that are not UTF-8 stay the bytes they are; a stray % stays a %.
      {"file:///m/caf%E9.it\nfile:///m/100%.it\nfile:///m/%zz",
       {"/m/caf\xE9.it", "/m/100%.it", "/m/%zz"}},
      {"FILE://localhost/m/x.it", {"/m/x.it"}},
      // Comments, other machines and other schemes are passed over.
      {"# dragged\r\nfile://server/m/x.it\r\nsmb://server/m/y.it\r\nhttps://x/y.it\r\n\r\n", {}},
      {"", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.list);
    EXPECT_EQ(LocalPathsOfUriList(c.list), c.paths);
  }
}

class WindowDropTest : public testing::WindowTest {
 protected:
  // Drops the URI list onto the window as a file manager would, and lets the window add it.
  // Onto `target` when given: a control of the window instead of the window itself.
  void Drop(const std::string& uri_list, QWidget* target = nullptr) {
    QMimeData data;
    data.setData("text/uri-list", QByteArray::fromStdString(uri_list));
    data.setText(QString::fromStdString(uri_list));  // as file managers offer it too
    QWidget* onto = target != nullptr ? target : form.get();
    const QPointF at(5, 5);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(onto, &enter);
    accepted = enter.isAccepted();
    if (!accepted) return;
    QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(onto, &move);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(onto, &drop);
    QApplication::processEvents();
  }
  bool accepted = false;
};

TEST_F(WindowDropTest, FilesInTheOrderDroppedAndFoldersAsAddTakesThem) {
  std::filesystem::create_directories(Path("v1.2 mods/more"));
  fixtures::WriteModule(Path("v1.2 mods/Z.it"), "Zed");
  fixtures::WriteModule(Path("v1.2 mods/b.IT"), "Bee");
  fixtures::WriteModule(Path("v1.2 mods/more/m.it"), "Em");
  vellicor::testing::WriteFile(Path("notes.txt"), "not a module");
  const std::string f = "file://" + folder.Path();
  Drop(f + "/d.it\r\n" + f + "/v1.2%20mods/\r\n" + f + "/a.it\r\n" + f + "/notes.txt\r\n" + f +
       "/gone.it\r\nfile://elsewhere" + folder.Path() + "/c.it\r\n" + f + "/d.it\r\n");
  ASSERT_TRUE(accepted);
  EXPECT_EQ(RowsOf(form->Sources()),
            (Rows{Path("d.it"), Path("v1.2 mods/b.IT"), Path("v1.2 mods/Z.it"), Path("a.it")}));
  EXPECT_TRUE(boxes.errors.empty());
  // Add after a drop adds only what is not listed yet.
  Press("add");
  EXPECT_EQ(RowsOf(form->Sources()).size(), 6u);
}

TEST_F(WindowDropTest, OnlyTheCollectingPhaseTakesADrop) {
  Press("add");
  Press("generateList");
  fixtures::WriteModule(Path("late.it"), "Late");
  Drop("file://" + Path("late.it") + "\r\n");
  EXPECT_FALSE(accepted);
  EXPECT_EQ(form->Sources().RowCount(), 4);
}

TEST_F(WindowDropTest, FilesDroppedOntoTheEditBoxAreAddedAndLeaveItsTextAlone) {
  auto* edit = form->findChild<QLineEdit*>("correction");
  ASSERT_NE(edit, nullptr);
  Drop("file://" + Path("c.it") + "\r\nfile://" + Path("a.it") + "\r\n", edit);
  ASSERT_TRUE(accepted);
  EXPECT_EQ(RowsOf(form->Sources()), (Rows{Path("c.it"), Path("a.it")}));
  EXPECT_EQ(edit->text(), "New File Name");
  // Once the job has its new names, the edit box takes no files either.
  Press("generateList");
  const QString shown = edit->text();
  Drop("file://" + Path("b.it") + "\r\n", edit);
  EXPECT_FALSE(accepted);
  EXPECT_EQ(form->Sources().RowCount(), 2);
  EXPECT_EQ(edit->text(), shown);
}

}  // namespace
}  // namespace vellicor::ui
