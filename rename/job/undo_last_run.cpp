// Undo as the window starts it: the engine of --undo, its report told through the job.
#include "rename/job/job.h"

namespace vellicor {

Result<MoveReport, UndoRefusal> UndoLastRun(Job& job) {
  const JournalFolder* journals = job.RunJournals();
  if (journals == nullptr) {
    const UndoRefusal refusal{UndoRefusal::Kind::kNothingToUndo, "runs are not journalled here"};
    job.ShowNotice("Nothing to undo: " + refusal.why + ".");
    return refusal;
  }
  auto undone = UndoLastRun(*journals, job.Files());
  if (!undone) {
    const UndoRefusal& refusal = undone.error();
    job.ShowNotice(refusal.kind == UndoRefusal::Kind::kNothingToUndo
                       ? "Nothing to undo: " + refusal.why + "."
                       : refusal.why + "; nothing was undone.");
    return undone;
  }
  const MoveReport& report = undone.value();
  for (const MoveFailure& failure : report.failures) job.ShowMoveFailure(failure);
  job.ShowRunEnd(std::to_string(report.moved) + " Files Restored.", report, false);
  return undone;
}

}  // namespace vellicor
