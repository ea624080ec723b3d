/*
 * Renames real files in temporary folders through RenameAll and checks the result in three places:
 * the folder on disk, the job's notices and the returned report. The fixture's Run turns short
 * names into full paths, puts a job into the correction phase, starts the run and checks that the
 * window's state came through it. Tests whose two lists differ in length enter that phase
 * themselves. Rows are worked in order, and a row whose move fails does not stop those after it.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "rename/base/errors.h"
#include "rename/files/posix_file_services.h"
#include "rename/job/in_memory_job.h"
#include "tests/rename/case_insensitive_files.h"
#include "tests/rename/correction_phase.h"
#include "tests/rename/forwarding_job.h"
#include "tests/rename/moving_files.h"
#include "tests/support/file_tree.h"
#include "tests/support/temp_folder.h"

namespace vellicor {
namespace {

using Rows = std::vector<std::string>;
using testing::ContentMultiset;
using testing::EnterCorrectionPhase;
using testing::Exists;
using testing::FolderNames;
using testing::ReadFile;
using testing::WriteFile;

class RenameAllTest : public ::testing::Test {
 protected:
  testing::TempFolder folder;
  InMemoryJob job{SystemFileServices()};

  std::string At(const std::string& name) const { return folder / name; }

  // Module files of their own content each, so that a mix-up shows.
  void MakeFiles(const Rows& names) {
    for (const auto& name : names) WriteFile(At(name), "content of " + name);
  }

  // The notice expected for one failed row, with both names as full paths. It gives no reason; the
  // reasons are checked through the report's failures.
  std::string ErrorText(const std::string& from, const std::string& to) const {
    return "Error Converting " + At(from) + " InTo " + At(to);
  }

  // Takes the job as a parameter so that a test can bring one built on other file services. Both
  // lists need at least two rows, because row 1 is selected in each.
  MoveReport Run(InMemoryJob& on, const Rows& sources, const Rows& new_names) {
    Rows source_paths, new_paths;
    for (const auto& name : sources) source_paths.push_back(At(name));
    for (const auto& name : new_names) new_paths.push_back(At(name));
    EnterCorrectionPhase(on, source_paths, new_paths);
    // The second row and a typed text are set so that a run which moved the selection or cleared
    // the field would show in the checks below.
    on.Sources().SelectRow(1);
    on.NewNames().SelectRow(1);
    on.SetCorrectionText("typed");
    // Contents are compared without regard to names, so the same check holds for runs where some
    // or all moves fail.
    const auto before = ContentMultiset({folder.Path()});
    MoveReport report = RenameAll(on);
    EXPECT_EQ(ContentMultiset({folder.Path()}), before) << "a byte was lost";
    // Nothing in the window changes but the phase.
    EXPECT_EQ(on.SourceRows().Rows(), source_paths);
    EXPECT_EQ(on.NewNameRows().Rows(), new_paths);
    EXPECT_EQ(on.Sources().SelectedRow(), 1);
    EXPECT_EQ(on.NewNames().SelectedRow(), 1);
    EXPECT_EQ(on.CorrectionText(), "typed");
    // The phase is expected to be done however many rows failed, even when the count is 0.
    EXPECT_EQ(on.Phase(), JobPhase::kDone);
    return report;
  }
  MoveReport Run(const Rows& sources, const Rows& new_names) {
    return Run(job, sources, new_names);
  }
};

TEST_F(RenameAllTest, RowsWithEqualPathsArePassedOver) {
  MakeFiles({"a.it", "b.it"});
  Run({"a.it", "b.it"}, {"a.it", "b.it"});
  // An unchanged row gives no error and is not counted as renamed, so the closing count is the
  // sole notice.
  EXPECT_EQ(job.Notices(), Rows{"0 Files Renamed."});
  EXPECT_EQ(FolderNames(folder.Path()), (Rows{"a.it", "b.it"}));
}

TEST_F(RenameAllTest, MovesWithinTheFolderIntoAnotherFolderAndByLetterCaseOnly) {
  MakeFiles({"a.it", "b.it", "tune.it"});
  std::filesystem::create_directory(At("sub"));
  Run({"a.it", "b.it", "tune.it"}, {"Summer Song.IT", "sub/b.it", "tune.IT"});
  EXPECT_EQ(job.Notices(), Rows{"3 Files Renamed."});
  EXPECT_EQ(ReadFile(At("Summer Song.IT")), "content of a.it");
  EXPECT_EQ(ReadFile(At("sub/b.it")), "content of b.it");
  EXPECT_EQ(ReadFile(At("tune.IT")), "content of tune.it");
  EXPECT_EQ(FolderNames(folder.Path()), (Rows{"Summer Song.IT", "sub", "tune.IT"}));
}

TEST_F(RenameAllTest, OneTwoOrderingOnThisCaseSensitiveFileSystemMovesBoth) {
  MakeFiles({"one.it", "two.it"});
  // Two.IT and two.it are different names here, so the first row finds its target free although
  // two.it has not moved yet.
  Run({"one.it", "two.it"}, {"Two.IT", "Three.IT"});
  EXPECT_EQ(job.Notices(), Rows{"2 Files Renamed."});
  EXPECT_EQ(ReadFile(At("Two.IT")), "content of one.it");
  EXPECT_EQ(ReadFile(At("Three.IT")), "content of two.it");
}

TEST_F(RenameAllTest, OneTwoOrderingWhereLetterCaseIsIgnored) {
  struct Order {
    Rows sources, new_names, notices, names_after;
  };
  // With letter case ignored, the order of rows decides. With one.it first, Two.IT is still taken
  // by two.it, so that row fails; two.it then moves to Three.IT, but the first row is not tried
  // again. With two.it first, its name is free by the time one.it needs it, and both move.
  const Order orders[] = {
      {{"one.it", "two.it"},
       {"Two.IT", "Three.IT"},
       {ErrorText("one.it", "Two.IT"), "1 Files Renamed."},
       {"Three.IT", "one.it"}},
      {{"two.it", "one.it"}, {"Three.IT", "Two.IT"}, {"2 Files Renamed."}, {"Three.IT", "Two.IT"}},
      // Each title is the other file's name: both fail.
      {{"one.it", "two.it"},
       {"Two.IT", "One.IT"},
       {ErrorText("one.it", "Two.IT"), ErrorText("two.it", "One.IT"), "0 Files Renamed."},
       {"one.it", "two.it"}},
  };
  for (const auto& order : orders) {
    SCOPED_TRACE(order.sources[0] + " first");
    // The cases share the fixture's folder, so it is emptied and made again before each; otherwise
    // Three.IT from one case would block the next.
    std::filesystem::remove_all(folder.Path());
    std::filesystem::create_directory(folder.Path());
    MakeFiles({"one.it", "two.it"});
    testing::CaseInsensitiveFiles files;
    InMemoryJob on_files{files};
    Run(on_files, order.sources, order.new_names);
    EXPECT_EQ(on_files.Notices(), order.notices);
    EXPECT_EQ(FolderNames(folder.Path()), order.names_after);
  }
}

// Each folder is opened once for each stretch of its rows, so that a run over many folders
// holds at most two at once (a source and a target) and none once it has ended.
TEST_F(RenameAllTest, FoldersAreHeldOpenOnePairAtATimeAndClosedAtTheEnd) {
  testing::FolderCountingFiles files;
  // With 30 subfolders and the gathered folder, the opens expected below are 31 for planning, 30
  // for examining the sources and 31 for the moves, 92 in all.
  constexpr int kFolders = 30;
  Rows sources, new_names;
  std::filesystem::create_directory(At("gathered"));
  for (int i = 0; i < kFolders; ++i) {
    const std::string sub = "f" + std::to_string(i);
    std::filesystem::create_directory(At(sub));
    MakeFiles({sub + "/a.it", sub + "/b.it"});
    sources.insert(sources.end(), {sub + "/a.it", sub + "/b.it"});
    // Each subfolder gives one row that stays in it and one that leaves it: for i = 3, f3/A.IT and
    // gathered/B3.IT. The second kind needs source and target folder open together, which is where
    // the two held at once come from.
    new_names.insert(new_names.end(), {sub + "/A.IT", "gathered/B" + std::to_string(i) + ".IT"});
  }
  InMemoryJob on_files{files};
  EXPECT_EQ(Run(on_files, sources, new_names).moved, 2U * kFolders);
  EXPECT_EQ(FolderNames(At("gathered")).size(), static_cast<std::size_t>(kFolders));
  EXPECT_EQ(files.most_held, 2U);
  EXPECT_TRUE(files.held.empty());
  // Each looked at when the run is planned, the sources when their files are examined, and
  // each once for the moves, the folder gathered into too.
  EXPECT_EQ(files.opened, (kFolders + 1) + kFolders + (kFolders + 1));
}

TEST_F(RenameAllTest, OfTwoRowsWithTheSameTargetOnlyTheFirstMoves) {
  MakeFiles({"a.it", "b.it"});
  Run({"a.it", "b.it"}, {"Song.IT", "Song.IT"});
  // By the second row Song.IT exists, so the move fails instead of overwriting the file just put
  // there.
  EXPECT_EQ(job.Notices(), (Rows{ErrorText("b.it", "Song.IT"), "1 Files Renamed."}));
  EXPECT_EQ(ReadFile(At("Song.IT")), "content of a.it");
  EXPECT_EQ(ReadFile(At("b.it")), "content of b.it");
}

TEST_F(RenameAllTest, TheSameSourceInTwoRowsMovesOnceAndFailsOnce) {
  MakeFiles({"tune.it"});
  Run({"tune.it", "tune.it"}, {"Tune.IT", "Tune2.IT"});
  // The first row has already taken tune.it away, so the second finds no source under that name.
  EXPECT_EQ(job.Notices(), (Rows{ErrorText("tune.it", "Tune2.IT"), "1 Files Renamed."}));
  EXPECT_EQ(FolderNames(folder.Path()), Rows{"Tune.IT"});
}

TEST_F(RenameAllTest, EachFailedMoveIsReportedAndTheRunGoesOn) {
  MakeFiles({"a.it", "b.it", "c.it", "d.it", "e.it"});
  WriteFile(At("Taken.IT"), "someone else's");
  std::filesystem::remove(At("a.it"));  // deleted since it was added
  // Four rows fail for different causes: the source is gone, the target folder does not exist, the
  // new name holds a control character, and the target is taken. The fifth must still move.
  const MoveReport report = Run({"a.it", "b.it", "c.it", "d.it", "e.it"},
                                {"A.IT", "missing/B.IT", "C\x01.IT", "Taken.IT", "E.IT"});
  EXPECT_EQ(job.Notices(), (Rows{ErrorText("a.it", "A.IT"), ErrorText("b.it", "missing/B.IT"),
                                 ErrorText("c.it", "C\x01.IT"), ErrorText("d.it", "Taken.IT"),
                                 "1 Files Renamed."}));
  // The report holds what the notices say, and why each move failed.
  EXPECT_EQ(report.moved, 1u);
  EXPECT_EQ(report.failures,
            (std::vector<MoveFailure>{{At("a.it"), At("A.IT"), SystemError{ENOENT}},
                                      {At("b.it"), At("missing/B.IT"), SystemError{ENOENT}},
                                      {At("c.it"), At("C\x01.IT"), SystemError{EINVAL}},
                                      {At("d.it"), At("Taken.IT"), SystemError{EEXIST}}}));
  EXPECT_EQ(FolderNames(folder.Path()), (Rows{"E.IT", "Taken.IT", "b.it", "c.it", "d.it"}));
  EXPECT_EQ(ReadFile(At("Taken.IT")), "someone else's");
  // A missing target folder is not created on the way to a failed move.
  EXPECT_FALSE(Exists(At("missing")));
}

TEST_F(RenameAllTest, SourceRowsWithoutANewNameAreLeftAlone) {
  MakeFiles({"a.it", "b.it", "c.it"});
  Rows sources = {At("a.it"), At("b.it"), At("c.it")};
  // The new names set the length of the run: two names against three sources make two rows, and
  // c.it is passed by without a notice.
  EnterCorrectionPhase(job, sources, {At("A.IT"), At("B.IT")});
  EXPECT_EQ(RenameAll(job).moved, 2u);
  EXPECT_EQ(job.Notices(), Rows{"2 Files Renamed."});
  EXPECT_EQ(FolderNames(folder.Path()), (Rows{"A.IT", "B.IT", "c.it"}));
}

// Records the progress reports that the window shows; everything else is
// the in-memory job's.
class ProgressRecordingJob final : public testing::ForwardingJob {
 public:
  using ForwardingJob::ForwardingJob;
  // Notices go into the same list as the progress reports, so that their order relative to each
  // other can be checked.
  void ShowNotice(const UserText& text) override {
    ForwardingJob::ShowNotice(text);
    reports.emplace_back(-1, -1);
  }
  void ReportProgress(int rows_done, int rows_total) override {
    reports.emplace_back(rows_done, rows_total);
  }

  std::vector<std::pair<int, int>> reports;  // (-1, -1) stands for a notice
};

TEST_F(RenameAllTest, ProgressIsReportedAfterEveryRowAndBeforeTheCount) {
  MakeFiles({"a.it", "b.it", "c.it"});
  // Four sources but three new names, so the total reported is 3.
  EnterCorrectionPhase(job, {At("a.it"), At("b.it"), At("c.it"), At("d.it")},
                       {At("a.it"), At("missing/B.IT"), At("C.IT")});
  ProgressRecordingJob recording(job);
  EXPECT_EQ(RenameAll(recording).failures.size(), 1u);
  // The unchanged first row still counts as done, {1, 3}. The second fails, and its notice comes
  // before its progress, {2, 3}. The third moves, and the closing count follows {3, 3}.
  const std::vector<std::pair<int, int>> expected = {{1, 3}, {-1, -1}, {2, 3}, {3, 3}, {-1, -1}};
  EXPECT_EQ(recording.reports, expected);
  EXPECT_EQ(job.Notices().back(), "1 Files Renamed.");
}

TEST_F(RenameAllTest, AMissingSourceRowEndsTheRunWithTheListIndexError) {
  // Never produced by the other handlers; the run must still not read past a list.
  MakeFiles({"a.it"});
  EnterCorrectionPhase(job, {At("a.it")}, {At("A.IT"), At("B.IT")});
  // The second new name has no source row, so reading it throws once the first row has been moved.
  EXPECT_THROW(static_cast<void>(RenameAll(job)), RowIndexError);
  // The move made before the error stays; nothing is rolled back, and no count is shown. The phase
  // must still reach done, or the job would be left in the middle of a run.
  EXPECT_EQ(FolderNames(folder.Path()), Rows{"A.IT"});
  EXPECT_TRUE(job.Notices().empty());
  EXPECT_EQ(job.Phase(), JobPhase::kDone);
}

}  // namespace
}  // namespace vellicor
