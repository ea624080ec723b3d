// The journal that Rename All Files keeps of its run, so that the run can be
// undone: the plan, synced before the first move, then a mark per move.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rename/base/result.h"
#include "rename/journal/journal_folder.h"
#include "rename/journal/journal_writer.h"
#include "rename/journal/move_plan.h"
#include "rename/journal/planned_identities.h"

namespace vellicor {

class RunJournal {
 public:
  // Examines each file to be moved, writes the plan into a new journal in
  // the folder (made when missing) and syncs it, then removes the oldest
  // journals. When the journal cannot be written, says why: the run must
  // then go on without one.
  static Result<std::unique_ptr<RunJournal>, Reason> Begin(const JournalFolder& folder,
                                                           const MovePlan& plan);

  // The journal's number, which --history shows and undo takes.
  std::uint64_t Number() const { return number_; }

  // What each file of the plan was when it was examined for the plan (device, inode, size,
  // modification time, a link not followed), for the check before its move: a folder swapped
  // for a link, a file replaced or rewritten since must not be moved.
  const PlannedIdentities& Examined() const { return examined_; }

  // Entry `index` of the plan has been moved.
  void Moved(std::size_t index);
  // The run has ended: the remaining marks and the closing line are synced.
  void Finish();

  // The plan's lines are sealed for `number`, until another is given.
  RunJournal(SystemCalls& calls, int fd, std::uint64_t number);

 private:
  PlannedIdentities examined_;
  JournalWriter writer_;
  std::uint64_t number_ = 0;
  std::size_t moved_ = 0;
  std::string mark_;  // reused, so that a mark costs no allocation
};

}  // namespace vellicor
