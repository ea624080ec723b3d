// `vellicor --undo` and `vellicor --history`: the run journal from a
// terminal. Neither needs a display, so neither makes an application object.
#pragma once

#include <ostream>
#include <string>

namespace vellicor::cli {

// Takes back the most recent run not undone yet, printing "Error Converting
// <new> InTo <old>" for each file that does not come back and then "<n> Files
// Restored.". Returns 0 when every file came back, 1 otherwise.
int UndoCommand(const std::string& state_folder, std::ostream& out, std::ostream& err);

// Lists the recent runs, oldest first: start, state, files moved, folder.
// Returns 0, or 1 when a journal cannot be read or the list cannot be written.
int HistoryCommand(const std::string& state_folder, std::ostream& out, std::ostream& err);

}  // namespace vellicor::cli
