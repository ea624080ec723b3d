// A run as its journals keep it: the run's journal and that of its undo, read and checked.
#pragma once

#include <cstdint>
#include <optional>

#include "rename/base/result.h"
#include "rename/files/owned_fd.h"
#include "rename/journal/journal_folder.h"
#include "rename/journal/journal_format.h"
#include "rename/journal/journal_trust.h"

namespace vellicor {

// No journal we write is larger (a plan of millions of files is a few hundred MB); a larger
// file is refused as "too large" without being read.
inline constexpr std::uint64_t kLargestJournal = std::uint64_t{1} << 30;

// A run and what became of it.
struct StoredRun {
  std::uint64_t number = 0;
  // False for an empty file under a run's name: what a run killed while naming its plan
  // through a placeholder leaves (a plan is named only once it is whole). Debris, passed over,
  // never taken for damage that stops an undo.
  bool ours = true;
  Journal run;
  std::optional<Journal> undo;
  // The run's journal, still open: a run going on, or an undo, holds it locked.
  std::optional<OwnedFd> run_journal;
};

// Reads the journal of run `number` and of its undo, if there is one; a defect
// is told in one line naming the file and the line.
Result<StoredRun, Reason> LoadRun(const JournalFolder& folder, int folder_fd, std::uint64_t number);

}  // namespace vellicor
