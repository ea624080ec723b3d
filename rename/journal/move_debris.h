// What a move killed half-way leaves on the disk, found again from the journal's entry: the
// file, or a copy of it, under the hidden temporary name beside the target, an empty
// placeholder under the target's name, or a copy published onto another file system before
// the source was removed. Clearing it puts the file back where that move began and removes
// the rest, so that no module stays under a hidden name and no empty file under a module's.
#pragma once

#include "rename/files/system_calls.h"
#include "rename/journal/journal_format.h"

namespace vellicor {

enum class MoveDirection {
  kRun,   // the run's move, from the entry's old path to its new one
  kUndo,  // the undo's, back from the new path to the old one
};

// `started`: when the run or the undo that made the move began, for telling our placeholders
// from an empty file that was there before.
void ClearMoveDebris(SystemCalls& calls, const JournalEntry& entry, MoveDirection direction,
                     Timestamp started);

struct JournalFolder;

// Before a new run: clears what the most recent run, or its undo, left when it was killed
// (an empty placeholder under a module's name would stop the new run's Generate List).
// A run or an undo still going on is left alone.
void ClearDebrisOfLastRun(const JournalFolder& folder);

}  // namespace vellicor
