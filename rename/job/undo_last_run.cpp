// Undo as the window starts it: the engine of --undo, its report told through the job.
#include "rename/job/job.h"

namespace vellicor {

namespace {

UserText RefusalText(const UndoRefusal& refusal) {
  if (refusal.kind == UndoRefusal::Kind::kNothingToUndo) {
    return UserText("Notice", "Nothing to undo: %1.").With(refusal.why);
  }
  return UserText("Notice", "%1; nothing was undone.").With(refusal.why);
}

}  // namespace

Result<MoveReport, UndoRefusal> UndoLastRun(Job& job) {
  const JournalFolder* journals = job.RunJournals();
  if (journals == nullptr) {
    const UndoRefusal refusal{UndoRefusal::Kind::kNothingToUndo,
                              UserText("Notice", "runs are not journalled here")};
    job.ShowNotice(RefusalText(refusal));
    return refusal;
  }
  auto undone = UndoLastRun(*journals, job.Files());
  if (!undone) {
    job.ShowNotice(RefusalText(undone.error()));
    return undone;
  }
  const MoveReport& report = undone.value();
  for (const MoveFailure& failure : report.failures) job.ShowMoveFailure(failure);
  job.ShowRunEnd(RestoredCountText(report.moved), report, false);
  return undone;
}

}  // namespace vellicor
