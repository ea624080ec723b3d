// What a file manager drops onto the window: the URI list read as bytes, and the drop added
// as Add adds a folder.
#include "ui/dropped_paths.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDropEvent>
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
  void Drop(const std::string& uri_list) {
    QMimeData data;
    data.setData("text/uri-list", QByteArray::fromStdString(uri_list));
    const QPointF at(20, 20);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form.get(), &enter);
    accepted = enter.isAccepted();
    if (!accepted) return;
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form.get(), &drop);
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

}  // namespace
}  // namespace vellicor::ui
