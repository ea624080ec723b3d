// The window's Undo beside the command line: it takes back the runs the window made, by
// their numbers, whatever `vellicor --rename` and `vellicor --undo` did meanwhile.
#include <gtest/gtest.h>

#include <QAction>
#include <QTest>
#include <filesystem>

#include "tests/support/file_tree.h"
#include "tests/support/program_run.h"
#include "tests/ui/window_fixture.h"

namespace vellicor::ui {
namespace {

using testing::NamedControl;
using testing::Rows;
using vellicor::testing::FolderNames;

class WindowUndoTest : public testing::WindowTest {
 protected:
  void RunTheJob() {
    Press("add");
    Press("generateList");
    Press("renameAll");
  }

  // The real program in a terminal, journalling where the window does.
  void Terminal(const std::vector<std::string>& arguments) {
    const auto run = vellicor::testing::RunProgram(
        VELLICOR_EXECUTABLE, arguments,
        {"XDG_STATE_HOME=" + state.Path(), "QT_QPA_PLATFORM=no-such-platform"});
    ASSERT_TRUE(run.outcome.exited && run.outcome.exit_code == 0)
        << run.outcome.Describe() << run.err;
  }

  QAction* Undo() const { return NamedControl<QAction>(*form, "undo"); }

  void PressCtrlZ() {
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    NamedControl<RowListView>(*form, "sources")->setFocus();
    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
  }

  // A folder of one module of its own, for the command line's runs.
  std::string OtherFolder(const std::string& name, const std::string& title) {
    std::string other = Path(name);
    std::filesystem::create_directory(other);
    fixtures::WriteModule(other + "/x.it", title);
    return other;
  }

  const Rows original_names = {"a.it", "b.it", "c.it", "d.it"};
  const std::string run_words = "Run 1: 3 files renamed in ";
};

TEST_F(WindowUndoTest, UndoTakesBackTheWindowsRunNotTheOneATerminalMadeSince) {
  RunTheJob();
  const std::string other = OtherFolder("other", "Elsewhere");
  Terminal({"--rename", other});
  ASSERT_EQ(FolderNames(other), Rows{"Elsewhere.IT"});

  Undo()->trigger();
  Rows names = original_names;
  names.push_back("other");
  EXPECT_EQ(FolderNames(folder.Path()), names);
  EXPECT_EQ(FolderNames(other), Rows{"Elsewhere.IT"});
  ASSERT_EQ(boxes.closings.size(), 2u);
  EXPECT_EQ(boxes.closings[1].text,
            "3 Files Restored.\rRun 1: 3 files renamed in " + folder.Path());
  EXPECT_FALSE(Undo()->isEnabled());
  EXPECT_TRUE(boxes.notices.empty());
}

TEST_F(WindowUndoTest, AfterATerminalUndidTheWindowsNewestRunCtrlZTakesBackNoTerminalRun) {
  const std::string older = OtherFolder("older", "Older Tune");
  Terminal({"--rename", older});  // run 1
  RunTheJob();                    // run 2
  const std::string more = OtherFolder("more", "Intro");
  Press("clear");
  NamedControl<FolderTree>(*form, "folderTree")->SetFolder(more);
  RunTheJob();           // run 3
  Terminal({"--undo"});  // takes back run 3
  ASSERT_EQ(FolderNames(more), Rows{"x.it"});

  // The window's newest run is undone already: it says so, and takes back nothing else.
  PressCtrlZ();
  ASSERT_EQ(boxes.notices.size(), 1u);
  EXPECT_EQ(boxes.notices[0],
            "Nothing to undo: run 3 recorded in " + journals.path + " is undone already.");
  EXPECT_EQ(FolderNames(older), Rows{"Older Tune.IT"});
  EXPECT_TRUE(Undo()->isEnabled());

  // The window's run before it, and never the terminal's.
  PressCtrlZ();
  EXPECT_EQ(boxes.closings.back().text,
            "3 Files Restored.\rRun 2: 3 files renamed in " + folder.Path());
  EXPECT_EQ(FolderNames(folder.Path()), (Rows{"a.it", "b.it", "c.it", "d.it", "more", "older"}));
  EXPECT_EQ(FolderNames(older), Rows{"Older Tune.IT"});
  EXPECT_FALSE(Undo()->isEnabled());
  PressCtrlZ();
  EXPECT_EQ(FolderNames(older), Rows{"Older Tune.IT"});
  EXPECT_EQ(boxes.notices.size(), 1u);
}

}  // namespace
}  // namespace vellicor::ui
