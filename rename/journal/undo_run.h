// Taking back the most recent run that is not undone yet, or a chosen one: each file it moved
// goes back to its old path, last move first, through the move that never
// replaces, and only while the file at the new path is still the one moved.
#pragma once

#include <cstdint>
#include <string>

#include "rename/base/result.h"
#include "rename/files/file_services.h"
#include "rename/files/move_report.h"
#include "rename/journal/journal_folder.h"
#include "rename/journal/undo_refusal.h"

namespace vellicor {

// The report's moves are the files moved back by this undo; its failures, each file of the
// run that is not at its old path again (from its new path to its old one). A journal that
// cannot be read, or an undo journal that cannot be written, refuses the undo before
// anything is moved. An undo cut short is completed by the next one, and so is one that left
// files behind that are still there (their old name taken, their folder read-only): the run
// stays partly undone.
Result<MoveReport, UndoRefusal> UndoLastRun(const JournalFolder& folder, FileServices& files);

// The same for run `number` (its journal's, as --history shows it), whatever became of the
// runs after it: nothing to undo when no such run is recorded or it is undone already.
Result<MoveReport, UndoRefusal> UndoRun(const JournalFolder& folder, FileServices& files,
                                        std::uint64_t number);

}  // namespace vellicor
