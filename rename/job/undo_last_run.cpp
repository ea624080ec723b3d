// Undo as the window starts it: the engine of --undo, its report told through the job.
#include <cstdint>

#include "rename/job/job.h"

namespace vellicor {

namespace {

UserText RefusalText(const UndoRefusal& refusal) {
  if (refusal.kind == UndoRefusal::Kind::kNothingToUndo) {
    return UserText("Notice", "Nothing to undo: %1.").With(refusal.why);
  }
  return UserText("Notice", "%1; nothing was undone.").With(refusal.why);
}

// What an undo did, told through the job.
Result<MoveReport, UndoRefusal> Told(Job& job, Result<MoveReport, UndoRefusal> undone) {
  if (!undone) {
    job.ShowNotice(RefusalText(undone.error()));
    return undone;
  }
  const MoveReport& report = undone.value();
  for (const MoveFailure& failure : report.failures) job.ShowMoveFailure(failure);
  job.ShowRunEnd(RestoredCountText(report.moved), report, false);
  return undone;
}

UndoRefusal NotJournalled() {
  return {UndoRefusal::Kind::kNothingToUndo, UserText("Notice", "runs are not journalled here")};
}

}  // namespace

Result<MoveReport, UndoRefusal> UndoLastRun(Job& job) {
  const JournalFolder* journals = job.RunJournals();
  if (journals == nullptr) return Told(job, NotJournalled());
  return Told(job, UndoLastRun(*journals, job.Files()));
}

Result<MoveReport, UndoRefusal> UndoRun(Job& job, std::uint64_t number) {
  const JournalFolder* journals = job.RunJournals();
  if (journals == nullptr) return Told(job, NotJournalled());
  return Told(job, UndoRun(*journals, job.Files(), number));
}

}  // namespace vellicor
