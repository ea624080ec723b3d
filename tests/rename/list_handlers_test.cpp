#include <gtest/gtest.h>

#include "rename/base/errors.h"
#include "rename/job/in_memory_job.h"
#include "rename/files/posix_file_services.h"
#include "tests/rename/correction_phase.h"

namespace vellicor {
namespace {

using Rows = std::vector<std::string>;

class ListHandlersTest : public ::testing::Test {
 protected:
  InMemoryJob job{SystemFileServices()};

  void EnterCorrectionPhase(const Rows& sources, const Rows& new_names) {
    testing::EnterCorrectionPhase(job, sources, new_names);
  }
};

TEST_F(ListHandlersTest, AddJoinsFolderAndNamesInListOrderOnEveryPress) {
  job.ShowFolder("/mods", {"a.it", "b.it"});
  Button1Click(job);
  Button1Click(job);
  EXPECT_EQ(job.Sources().Rows(), (Rows{"/mods/a.it", "/mods/b.it", "/mods/a.it", "/mods/b.it"}));
  job.ShowFolder("/other", {"c.it"});
  Button1Click(job);
  EXPECT_EQ(job.Sources().Rows().back(), "/other/c.it");
}

TEST_F(ListHandlersTest, AddAtTheRootDoublesTheSeparator) {
  job.ShowFolder("/", {"a.it"});
  Button1Click(job);
  EXPECT_EQ(job.Sources().Rows(), (Rows{"//a.it"}));
}

TEST_F(ListHandlersTest, AddWithNoModuleFilesAndAddKeepsTheSelection) {
  job.ListBox1().AppendRow("/x/old.it");
  job.ListBox1().SelectRow(0);
  job.ShowFolder("/mods", {});
  Button1Click(job);
  EXPECT_EQ(job.Sources().Rows(), (Rows{"/x/old.it"}));
  job.ShowFolder("/mods", {"n.it"});
  Button1Click(job);
  EXPECT_EQ(job.ListBox1().SelectedRow(), 0);
}

TEST_F(ListHandlersTest, ClearEmptiesOnlyTheSourceList) {
  job.ShowFolder("/mods", {"a.it", "b.it"});
  Button1Click(job);
  job.ListBox1().SelectRow(1);
  job.SetEdit1Text("typed");
  Button2Click(job);
  EXPECT_EQ(job.ListBox1().RowCount(), 0);
  EXPECT_EQ(job.ListBox1().SelectedRow(), kNoRow);
  EXPECT_EQ(job.Edit1Text(), "typed");
  EXPECT_TRUE(job.ButtonEnabled(JobButton::Button4));
  EXPECT_FALSE(job.ButtonEnabled(JobButton::Button6));
}

TEST_F(ListHandlersTest, ClicksInTheCollectingPhaseChangeNothingElse) {
  job.ShowFolder("/mods", {"a.it", "b.it", "c.it"});
  Button1Click(job);
  job.ListBox1().SelectRow(2);
  ListBox1Click(job);
  ListBox2Click(job);
  EXPECT_EQ(job.ListBox1().SelectedRow(), 2);
  EXPECT_EQ(job.ListBox2().SelectedRow(), kNoRow);
  EXPECT_EQ(job.Edit1Text(), "New File Name");
}

TEST_F(ListHandlersTest, ClickInEitherListLinksTheOtherAndShowsTheNewPath) {
  const Rows sources = {"/m/0.it", "/m/1.it", "/m/2.it", "/m/3.it"};
  const Rows new_names = {"/m/A.IT", "/m/B.IT", "/m/C.IT", "/m/D.IT"};
  EnterCorrectionPhase(sources, new_names);

  job.ListBox2().SelectRow(3);
  ListBox2Click(job);
  EXPECT_EQ(job.ListBox1().SelectedRow(), 3);
  EXPECT_EQ(job.Edit1Text(), "/m/D.IT");

  job.ListBox1().SelectRow(1);
  ListBox1Click(job);
  EXPECT_EQ(job.ListBox2().SelectedRow(), 1);
  EXPECT_EQ(job.Edit1Text(), "/m/B.IT");
}

TEST_F(ListHandlersTest, ClickOnASourceRowWithoutCounterpartFailsAndKeepsEdit1) {
  EnterCorrectionPhase({"/m/0.it", "/m/1.it", "/m/2.it"}, {"/m/A.IT"});
  job.SetEdit1Text("kept");
  job.ListBox1().SelectRow(2);
  EXPECT_THROW(ListBox1Click(job), EStringListError);
  EXPECT_EQ(job.Edit1Text(), "kept");
  EXPECT_EQ(job.ListBox1().SelectedRow(), 2);

  job.ListBox1().SelectRow(0);
  ListBox1Click(job);
  EXPECT_EQ(job.Edit1Text(), "/m/A.IT");
}

TEST(MemoryRowListTest, IndexesThatAreNotRowsFailAndChangeNothing) {
  MemoryRowList list(Rows{"a", "b"});
  for (int bad : {-2, -1, 2, 7}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(list.RowText(bad), EStringListError);
    EXPECT_THROW(list.ReplaceRow(bad, "x"), EStringListError);
  }
  EXPECT_EQ(list.Rows(), (Rows{"a", "b"}));
  list.SelectRow(1);
  list.SelectRow(2);
  EXPECT_EQ(list.SelectedRow(), kNoRow);
}

}  // namespace
}  // namespace vellicor
