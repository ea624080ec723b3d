// What the kept journals tell of the recent runs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "rename/base/user_text.h"
#include "rename/journal/journal_folder.h"
#include "rename/journal/journal_format.h"

namespace vellicor {

enum class RunState {
  kBusy,         // the run, or its undo, is going on now
  kEnded,        // the run ended and can be undone
  kInterrupted,  // the run was cut short, and can be undone
  kUndone,
  kUndoInterrupted,  // an undo was cut short; the next undo completes it
  kPartlyUndone,     // an undo left files behind; the next undo tries them again
};

struct RunSummary {
  std::uint64_t number = 0;
  Timestamp started;
  std::size_t moved = 0;  // files the run moved, also those whose mark a crash lost
  RunState state = RunState::kEnded;
  std::size_t left = 0;           // kPartlyUndone: the files that did not come back
  std::string folder;             // the folder of the first file moved, or planned
  std::size_t other_folders = 0;  // further folders the run's files were in
};

struct RunHistory {
  std::vector<RunSummary> runs;  // oldest first
  // One line for each journal that cannot be read, naming the file and the line; such a
  // journal is left out of runs.
  std::vector<UserText> defects;
};

RunHistory ReadHistory(const JournalFolder& folder);

}  // namespace vellicor
