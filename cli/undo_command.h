// `vellicor --undo` and `vellicor --history`: the run journal from a
// terminal. Neither needs a display, so neither makes an application object.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>

namespace vellicor {
class FileServices;
struct JournalFolder;
}  // namespace vellicor

namespace vellicor::cli {

// Takes back run `run`, or without it the most recent run not undone yet, printing "Error
// Converting <new> InTo <old>" for each file that does not come back and then "<n> Files
// Restored.", in the user's language when `out_in_user_language` (`out` is a terminal),
// else in English for the scripts that read them. Returns 0 when every file came back,
// 1 otherwise. The journals are those of `journals`, the moves go through `files`.
int UndoCommand(const JournalFolder& journals, FileServices& files,
                std::optional<std::uint64_t> run, std::ostream& out, std::ostream& err,
                bool out_in_user_language = false);

// Lists the recent runs, oldest first: number, start, state, files moved, folder; in the user's
// language when `out_in_user_language`, as UndoCommand. Returns 0, or 1 when a journal
// cannot be read or the list cannot be written.
int HistoryCommand(const JournalFolder& journals, std::ostream& out, std::ostream& err,
                   bool out_in_user_language = false);

}  // namespace vellicor::cli
