// What a run of moves tells the job: each failure with its reason, and at the end its count
// and whether it can be undone; Undo started through the job, with the same words.
#include <gtest/gtest.h>

#include <cerrno>

#include "rename/files/move_report.h"
#include "rename/job/in_memory_job.h"
#include "tests/rename/forwarding_job.h"
#include "tests/rename/run_files.h"

namespace vellicor {
namespace {

using Rows = std::vector<std::string>;
using testing::EnterCorrectionPhase;
using testing::FolderNames;
using testing::RunFiles;

// Logs the failures and the ends of runs that a window would show.
class RunEndJob final : public testing::ForwardingJob {
 public:
  using ForwardingJob::ForwardingJob;
  // Writes the new name without its folder and the error number, or 0 where the failure has no
  // system error. It does not pass the failure on to the wrapped job, which is why that job's
  // notices stay empty.
  void ShowMoveFailure(const MoveFailure& failure) override {
    log.push_back("failure " + failure.to.substr(failure.to.rfind('/') + 1) + " " +
                  std::to_string(failure.system_error ? failure.system_error->number : 0));
  }
  // The number after the closing text is the count of failures, so "1 Files Renamed. 1 undoable"
  // means one moved, one failed and a journal to undo it from.
  void ShowRunEnd(const UserText& closing, const MoveReport& report, bool undoable) override {
    log.push_back(closing.English() + " " + std::to_string(report.failures.size()) +
                  (undoable ? " undoable" : ""));
  }
  Rows log;
};

TEST(RunEndTest, ARunTellsEachFailureThenItsEndAndWhetherItCanBeUndone) {
  const std::string no_folder = "failure B.IT " + std::to_string(ENOENT);
  // A run is undoable only if it had a journal and moved something. In the second case a.it keeps
  // its name and the other row fails, so there is nothing to undo despite the journal.
  const struct {
    const char* name;
    bool journalled;
    Rows new_names;
    Rows log;
  } cases[] = {
      {"journalled", true, {"A.IT", "missing/B.IT"}, {no_folder, "1 Files Renamed. 1 undoable"}},
      {"nothing moved", true, {"a.it", "missing/B.IT"}, {no_folder, "0 Files Renamed. 1"}},
      {"no journal", false, {"A.IT", "b.it"}, {"1 Files Renamed. 0"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RunFiles files;
    files.Make({"a.it", "b.it"});
    // A null journal folder makes a job whose runs are not journalled.
    InMemoryJob job(SystemFileServices(), c.journalled ? &files.Journals() : nullptr);
    EnterCorrectionPhase(job, {files.At("a.it"), files.At("b.it")},
                         {files.At(c.new_names[0]), files.At(c.new_names[1])});
    RunEndJob logging(job);
    (void)RenameAll(logging);  // the log tells the same
    EXPECT_EQ(logging.log, c.log);
    // Without a job of its own, each is a notice, as before.
    EXPECT_TRUE(job.Notices().empty());
  }
}

TEST(RunEndTest, UndoThroughTheJobShowsEachFileNotBackAndTheCountOrWhyNot) {
  RunFiles files;
  InMemoryJob job(SystemFileServices(), &files.Journals());
  // No run has been made yet, so the undo is refused and the notice names the folder it looked in.
  EXPECT_FALSE(UndoLastRun(job));
  EXPECT_EQ(job.Notices(),
            Rows{"Nothing to undo: no run is recorded in " + files.Journals().path + "."});

  files.Make({"a.it", "b.it"});
  // This run uses a job of its own inside RunFiles, so its notices do not land in the job checked
  // here.
  files.Run({"a.it", "b.it"}, {"A.IT", "B.IT"});
  // The old name b.it is taken again, so B.IT cannot go back; a.it is free and is restored.
  testing::WriteFile(files.At("b.it"), "a new file under the old name");
  const auto undone = UndoLastRun(job);
  ASSERT_TRUE(undone);
  EXPECT_EQ(undone.value().moved, 1u);
  // The first notice is the refusal from the earlier undo, still in the list.
  EXPECT_EQ(job.Notices(),
            (Rows{job.Notices().front(),
                  "Error Converting " + files.At("B.IT") + " InTo " + files.At("b.it"),
                  "1 Files Restored."}));
  // The new b.it is left in place beside the B.IT that could not return.
  EXPECT_EQ(FolderNames(files.Folder()), (Rows{"B.IT", "a.it", "b.it"}));

  InMemoryJob without_journal(SystemFileServices());
  EXPECT_FALSE(UndoLastRun(without_journal));
  EXPECT_EQ(without_journal.Notices(), Rows{"Nothing to undo: runs are not journalled here."});
}

TEST(MoveFailureReasonTest, SaysWhyInWordsAndFallsBackOnTheSystemsOwn) {
  const struct {
    int system_error;  // 0: not tried
    const char* reason;
  } cases[] = {
      {EEXIST, "A file or folder of that name exists."},
      {ENOTEMPTY, "A file or folder of that name exists."},
      {ENOENT, "The file, or the folder it is to go into, does not exist."},
      {EINVAL, "The new name is not valid there."},
      {EACCES, "Permission denied: the file or its folder may not be changed."},
      {EROFS, "The file system is read-only."},
      {0, "It is no longer the file that was renamed."},
      {EIO, "Input/output error."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.system_error);
    // Zero becomes an empty optional, the form a failure takes when no system call was tried.
    const MoveFailure failure{
        "/m/a.it", "/m/A.IT",
        c.system_error == 0 ? std::nullopt : std::optional(SystemError{c.system_error})};
    // EIO has no wording of its own, so the system's text is expected, closed with a full stop
    // like the others.
    EXPECT_EQ(MoveFailureReason(failure).English(), c.reason);
  }
}

}  // namespace
}  // namespace vellicor
