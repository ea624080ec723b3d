// Taking back the most recent run that is not undone yet: each file it moved
// goes back to its old path, last move first, through the move that never
// replaces, and only while the file at the new path is still the one moved.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "rename/files/file_services.h"
#include "rename/journal/journal_store.h"

namespace vellicor {

struct UndoOutcome {
  enum class Result { kUndone, kNothingToUndo, kRefused };
  Result result = Result::kRefused;
  std::size_t restored = 0;  // files moved back by this undo
  bool all_back = false;     // every file that the run moved is at its old path again
  std::string why;  // kNothingToUndo, kRefused: one line, naming the file and line at fault
};

// failed(new_path, old_path) is called for each file that does not come back.
// A journal that cannot be read, or an undo journal that cannot be written,
// refuses the undo before anything is moved. An undo cut short is completed
// by the next one.
UndoOutcome UndoLastRun(
    const JournalFolder& folder, FileServices& files,
    const std::function<void(const std::string& new_path, const std::string& old_path)>& failed);

}  // namespace vellicor
