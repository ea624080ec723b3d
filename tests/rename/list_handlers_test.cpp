/*
 * Drives the handlers behind the list buttons and clicks against a job held in memory, then looks
 * at the rows, the selection, the correction text and the phase. Adding fills the source list and
 * skips paths it already holds; the correction phase adds a second list whose rows pair with the
 * sources by index, so following a selection or removing a row has to treat both alike. What a
 * handler does depends on the phase, which the tests set up first. A counting job also checks that
 * adding does not slow down as the list grows.
 */
#include <gtest/gtest.h>

#include "rename/base/errors.h"
#include "rename/files/posix_file_services.h"
#include "rename/job/in_memory_job.h"
#include "tests/rename/correction_phase.h"
#include "tests/rename/forwarding_job.h"

namespace vellicor {
namespace {

using Rows = std::vector<std::string>;

// googletest builds a new fixture for each test, so each starts with empty lists in the collecting
// phase. Within one test the job keeps its state, and loops over cases must reset it themselves.
class ListHandlersTest : public ::testing::Test {
 protected:
  InMemoryJob job{SystemFileServices()};

  void EnterCorrectionPhase(const Rows& sources, const Rows& new_names) {
    testing::EnterCorrectionPhase(job, sources, new_names);
  }
};

TEST_F(ListHandlersTest, AddJoinsFolderAndNamesInListOrderAndListsEachPathOnce) {
  job.ShowFolder("/mods", {"a.it", "b.it"});
  AddFolder(job);
  // Adding the same folder again must leave the list as it was.
  AddFolder(job);
  EXPECT_EQ(job.SourceRows().Rows(), (Rows{"/mods/a.it", "/mods/b.it"}));
  job.ShowFolder("/other", {"c.it"});
  AddFolder(job);
  // A file that turned up since: only it is added, after the rows before.
  job.ShowFolder("/mods", {"a.it", "aa.it", "b.it"});
  AddFolder(job);
  EXPECT_EQ(job.SourceRows().Rows(),
            (Rows{"/mods/a.it", "/mods/b.it", "/other/c.it", "/mods/aa.it"}));
}

TEST_F(ListHandlersTest, AddOfStoredNamesTakesItsRowsAndSkipsPathsListedOrRepeated) {
  // Names go into the store without their folder, while the expected rows hold the full path.
  RowStore names;
  Rows all;
  for (int i = 0; i < 40; ++i) {
    std::string name = std::to_string(10 + i);
    name += ".it";
    names.Append(name);
    all.push_back("/a/" + name);
  }
  // More names than one look-up batch, on either side of the rows listed already.
  AddFolderFiles(job, "/a", names, 5, 30);
  // The two numbers are the first name and how many to take: 5 and 30 give the names at 5 to 34.
  EXPECT_EQ(job.SourceRows().Rows(), Rows(all.begin() + 5, all.begin() + 35));
  AddFolderFiles(job, "/a", names, 0, 40);
  // The 30 rows already listed keep their place. The second add puts the names at 0 to 4 and then
  // 35 to 39 after them, so the result is in the order of adding, not of the store.
  Rows expected(all.begin() + 5, all.begin() + 35);
  expected.insert(expected.end(), all.begin(), all.begin() + 5);
  expected.insert(expected.end(), all.begin() + 35, all.end());
  EXPECT_EQ(job.SourceRows().Rows(), expected);
  // The repeat is within one call here, so a name must count as listed as soon as it is taken, not
  // when the call ends.
  AddFolderFiles(job, "/b", Rows{"x.it", "y.it", "x.it"});
  expected.insert(expected.end(), {"/b/x.it", "/b/y.it"});
  EXPECT_EQ(job.SourceRows().Rows(), expected);
}

TEST_F(ListHandlersTest, AddPathsKeepsTheOrderGivenAndSkipsPathsListedOrRepeated) {
  job.ShowFolder("/mods", {"a.it"});
  AddFolder(job);
  // Paths are compared as text. The second /x/z.it is dropped, but /x//y.it stays beside /x/y.it,
  // although the system would open the same file for both.
  AddPaths(job, {"/x/z.it", "/mods/a.it", "/x/y.it", "/x/z.it", "/x//y.it"});
  EXPECT_EQ(job.SourceRows().Rows(), (Rows{"/mods/a.it", "/x/z.it", "/x/y.it", "/x//y.it"}));
}

TEST_F(ListHandlersTest, AddAtTheRootDoublesTheSeparator) {
  job.ShowFolder("/", {"a.it"});
  AddFolder(job);
  // The separator is put between folder and name without a look at how the folder ends.
  EXPECT_EQ(job.SourceRows().Rows(), (Rows{"//a.it"}));
}

TEST_F(ListHandlersTest, AddWithNoModuleFilesAndAddKeepsTheSelection) {
  job.Sources().AppendRow("/x/old.it");
  job.Sources().SelectRow(0);
  // A folder without module files adds nothing and is no error.
  job.ShowFolder("/mods", {});
  AddFolder(job);
  EXPECT_EQ(job.SourceRows().Rows(), (Rows{"/x/old.it"}));
  job.ShowFolder("/mods", {"n.it"});
  AddFolder(job);
  EXPECT_EQ(job.Sources().SelectedRow(), 0);
}

TEST_F(ListHandlersTest, ClearEmptiesOnlyTheSourceList) {
  job.ShowFolder("/mods", {"a.it", "b.it"});
  AddFolder(job);
  job.Sources().SelectRow(1);
  // While files are still being collected, clearing leaves this text alone; in the later phases it
  // goes back to its first wording, as the next test shows.
  job.SetCorrectionText("typed");
  ClearSources(job);
  EXPECT_EQ(job.Sources().RowCount(), 0);
  EXPECT_EQ(job.Sources().SelectedRow(), kNoRow);
  EXPECT_EQ(job.CorrectionText(), "typed");
  EXPECT_EQ(job.Phase(), JobPhase::kCollecting);
}

TEST_F(ListHandlersTest, ClearLaterInTheJobStartsANewOne) {
  for (const JobPhase phase : {JobPhase::kCorrecting, JobPhase::kDone}) {
    SCOPED_TRACE(static_cast<int>(phase));
    EnterCorrectionPhase({"/m/0.it", "/m/1.it"}, {"/m/A.IT", "/m/B.IT"});
    // The phase is set by hand, so the lists are filled alike for both phases and just the phase
    // differs.
    job.SetPhase(phase);
    job.Sources().SelectRow(1);
    job.NewNames().SelectRow(1);
    job.SetCorrectionText("/m/typed.IT");
    // The handler is called directly here, so this checks apart from it that the phase permits the
    // action at all.
    ASSERT_TRUE(Allows(phase, JobAction::kClearSources));
    ClearSources(job);
    EXPECT_EQ(job.Sources().RowCount(), 0);
    EXPECT_EQ(job.NewNames().RowCount(), 0);
    EXPECT_EQ(job.NewNames().SelectedRow(), kNoRow);
    EXPECT_EQ(job.CorrectionText(), "New File Name");
    EXPECT_EQ(job.Phase(), JobPhase::kCollecting);
  }
}

TEST_F(ListHandlersTest, ClicksInTheCollectingPhaseChangeNothingElse) {
  job.ShowFolder("/mods", {"a.it", "b.it", "c.it"});
  AddFolder(job);
  job.Sources().SelectRow(2);
  // With no new names yet there is no counterpart to link, so both calls must return without
  // touching the selection or the text.
  FollowSourceSelection(job);
  FollowNewNameSelection(job);
  EXPECT_EQ(job.Sources().SelectedRow(), 2);
  EXPECT_EQ(job.NewNames().SelectedRow(), kNoRow);
  EXPECT_EQ(job.CorrectionText(), "New File Name");
}

TEST_F(ListHandlersTest, ClickInEitherListLinksTheOtherAndShowsTheNewPath) {
  const Rows sources = {"/m/0.it", "/m/1.it", "/m/2.it", "/m/3.it"};
  const Rows new_names = {"/m/A.IT", "/m/B.IT", "/m/C.IT", "/m/D.IT"};
  EnterCorrectionPhase(sources, new_names);

  // The two directions use different rows, 3 and then 1, so a link left over from the first click
  // cannot pass for the second.
  job.NewNames().SelectRow(3);
  FollowNewNameSelection(job);
  EXPECT_EQ(job.Sources().SelectedRow(), 3);
  EXPECT_EQ(job.CorrectionText(), "/m/D.IT");

  job.Sources().SelectRow(1);
  FollowSourceSelection(job);
  EXPECT_EQ(job.NewNames().SelectedRow(), 1);
  EXPECT_EQ(job.CorrectionText(), "/m/B.IT");
}

TEST_F(ListHandlersTest, ChoosingASourceRowWithoutCounterpartFailsAndKeepsTheCorrection) {
  // Three sources but one new name: rows 1 and 2 have no partner.
  EnterCorrectionPhase({"/m/0.it", "/m/1.it", "/m/2.it"}, {"/m/A.IT"});
  job.SetCorrectionText("kept");
  job.Sources().SelectRow(2);
  // The missing row must be found before the text is written, or the user's correction would be
  // lost. The selection stays where the click put it, and the next valid click works as usual.
  EXPECT_THROW(FollowSourceSelection(job), RowIndexError);
  EXPECT_EQ(job.CorrectionText(), "kept");
  EXPECT_EQ(job.Sources().SelectedRow(), 2);

  job.Sources().SelectRow(0);
  FollowSourceSelection(job);
  EXPECT_EQ(job.CorrectionText(), "/m/A.IT");
}

// A job whose source list counts the rows read from it, with a set of listed paths of its own.
class CountingJob final : public testing::ForwardingJob {
 public:
  using ForwardingJob::ForwardingJob;

  RowList& Sources() override { return sources_; }
  // The set of listed paths belongs with the rows it describes, so a job that swaps in its own
  // rows must bring its own set as well.
  ListedPaths& Listed() override { return listed_; }
  int RowsRead() const { return sources_.reads; }
  // Reads through the inner list, so looking at the result does not add to the count.
  std::vector<std::string> Rows() const { return sources_.inner.Rows(); }

 private:
  struct CountingRows final : RowList {
    MemoryRowList inner;
    // Mutable because RowText is const and still has to count.
    mutable int reads = 0;
    int RowCount() const override { return inner.RowCount(); }
    std::string RowText(int row) const override {
      ++reads;
      return inner.RowText(row);
    }
    void AppendRow(const std::string& text) override { inner.AppendRow(text); }
    void ClearRows() override { inner.ClearRows(); }
    void ReplaceRow(int row, const std::string& text) override { inner.ReplaceRow(row, text); }
    int SelectedRow() const override { return inner.SelectedRow(); }
    void SelectRow(int row) override { inner.SelectRow(row); }
  };
  CountingRows sources_;
  ListedPaths listed_;
};

TEST(AddCostTest, ALaterAddReadsNoMoreListedRowsThanTheFirstOfAThousandFolders) {
  InMemoryJob inner(SystemFileServices());
  CountingJob job(inner);
  const Rows names = {"a.it", "b.xm", "c.s3m", "d.mod"};
  // Returns the rows read during this one add, as the difference of the count before and after.
  const auto add = [&](int folder) {
    inner.ShowFolder("/tree/" + std::to_string(folder), names);
    const int before = job.RowsRead();
    AddFolder(job);
    return job.RowsRead() - before;
  };
  // The first add meets an empty list, so its count is the yardstick. If adding searched the rows
  // one by one, folder 500 would read about 2000 of them.
  const int first = add(0);
  for (int folder = 1; folder < 1000; ++folder) {
    SCOPED_TRACE(folder);
    ASSERT_LE(add(folder), first);
  }
  ASSERT_EQ(job.Rows().size(), 4000u);
  EXPECT_EQ(job.Rows()[3999], "/tree/999/d.mod");
  // A folder added again reads back only the rows that hold its own paths, and adds none.
  EXPECT_EQ(add(500), 4);
  EXPECT_EQ(job.Rows().size(), 4000u);
  // Rows that came in another way are taken in once, then never read again.
  job.Sources().AppendRow("/tree/1000/a.it");
  EXPECT_EQ(add(1000), 2);  // the row taken in, then the one path it repeats
  EXPECT_LE(add(1001), first);
  // After Clear, everything may be added again.
  ClearSources(job);
  // The same count as the first add shows that clearing also emptied the set of listed paths;
  // otherwise these four would be taken for repeats.
  EXPECT_EQ(add(7), first);
  EXPECT_EQ(job.Rows(), (Rows{"/tree/7/a.it", "/tree/7/b.xm", "/tree/7/c.s3m", "/tree/7/d.mod"}));
}

TEST(MemoryRowListTest, IndexesThatAreNotRowsFailAndChangeNothing) {
  MemoryRowList list(Rows{"a", "b"});
  // Both sides of the valid range 0 and 1 are tried, the nearest values and ones further off.
  for (int bad : {-2, -1, 2, 7}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(list.RowText(bad), RowIndexError);
    EXPECT_THROW(list.ReplaceRow(bad, "x"), RowIndexError);
  }
  EXPECT_EQ(list.Rows(), (Rows{"a", "b"}));
  list.SelectRow(1);
  // Selecting is more lenient than reading: an index past the end does not throw but clears the
  // selection, even when a row was selected before.
  list.SelectRow(2);
  EXPECT_EQ(list.SelectedRow(), kNoRow);
}

TEST_F(ListHandlersTest, RemoveTakesTheSelectedRowOutOfBothListsUntilTheRun) {
  const Rows sources = {"/m/0.it", "/m/1.it", "/m/2.it"};
  const Rows new_names = {"/m/A.IT", "/m/B.IT", "/m/C.IT"};
  struct Case {
    const char* what;
    JobPhase phase;
    int selected_source;
    int selected_new_name;
    Rows sources_left;
    Rows new_names_left;
    // One value serves both lists, which must end on the same row. The selection keeps its index,
    // where the next row has moved up, or goes to the new last row: of three rows, removing 1
    // leaves 1 selected, and removing 2 also leaves 1.
    int selected_after;
    std::string correction;
  };
  const Case cases[] = {
      {"a middle row",
       JobPhase::kCorrecting,
       1,
       1,
       {"/m/0.it", "/m/2.it"},
       {"/m/A.IT", "/m/C.IT"},
       1,
       "/m/C.IT"},
      {"the last row",
       JobPhase::kCorrecting,
       2,
       2,
       {"/m/0.it", "/m/1.it"},
       {"/m/A.IT", "/m/B.IT"},
       1,
       "/m/B.IT"},
      {"chosen in the new names",
       JobPhase::kCorrecting,
       kNoRow,
       0,
       {"/m/1.it", "/m/2.it"},
       {"/m/B.IT", "/m/C.IT"},
       0,
       "/m/B.IT"},
      {"nothing selected", JobPhase::kCorrecting, kNoRow, kNoRow, sources, new_names, kNoRow,
       "typed"},
      {"after the run", JobPhase::kDone, 1, 1, sources, new_names, 1, "typed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The job is shared by the cases and the one before may have removed rows or changed the
    // phase, so each begins from a cleared job.
    ClearSources(job);
    EnterCorrectionPhase(sources, new_names);
    job.SetPhase(c.phase);
    job.Sources().SelectRow(c.selected_source);
    job.NewNames().SelectRow(c.selected_new_name);
    // Set after the selection, so the text changes just when the removal shows a new path. Where
    // nothing is removed, "typed" must survive.
    job.SetCorrectionText("typed");
    RemoveSelectedRow(job);
    EXPECT_EQ(job.SourceRows().Rows(), c.sources_left);
    EXPECT_EQ(job.NewNameRows().Rows(), c.new_names_left);
    EXPECT_EQ(job.Sources().SelectedRow(), c.selected_after);
    EXPECT_EQ(job.NewNames().SelectedRow(), c.selected_after);
    EXPECT_EQ(job.CorrectionText(), c.correction);
    EXPECT_EQ(job.Phase(), c.phase);
  }
}

TEST_F(ListHandlersTest, RemoveWhileCollectingAndOfTheOnlyRowLeavesNoneSelected) {
  job.ShowFolder("/mods", {"a.it", "b.it"});
  AddFolder(job);
  job.Sources().SelectRow(0);
  RemoveSelectedRow(job);
  EXPECT_EQ(job.SourceRows().Rows(), (Rows{"/mods/b.it"}));
  // The second row has moved up to index 0 and is selected, so a repeated remove takes the next
  // file without another click.
  EXPECT_EQ(job.Sources().SelectedRow(), 0);
  RemoveSelectedRow(job);
  EXPECT_EQ(job.Sources().RowCount(), 0);
  EXPECT_EQ(job.Sources().SelectedRow(), kNoRow);
  EXPECT_EQ(job.CorrectionText(), "New File Name");
  // Taken out, a file can be added again.
  AddFolder(job);
  EXPECT_EQ(job.SourceRows().Rows(), (Rows{"/mods/a.it", "/mods/b.it"}));
}

}  // namespace
}  // namespace vellicor
