// --list and --rename: the renaming job without a window. Add runs for each FOLDER in the
// order given, then Generate List, through the same handlers and the same folder listing as
// the window, on the in-memory job.
#pragma once

#include <ostream>

#include "cli/command_line.h"
#include "cli/command_system.h"
#include "cli/progress_line.h"

namespace vellicor::cli {

enum class JobCommand {
  kList,    // print the rows, rename nothing
  kRename,  // print the rows, then Rename All Files
};

struct JobOutput {
  std::ostream& rows;      // standard output: one row per file, nothing else
  std::ostream& messages;  // standard error: mistakes, notices, the error box's text
  ProgressLine& progress;  // drawn on the messages' stream
  // Whether the failed moves and the closing count, which scripts read, are in the user's
  // language too (the messages go to a terminal) or in English. Everything else always is.
  bool reports_in_user_language = false;
};

// 0 when every row was listed, or renamed or kept its name; 1 when a file or (with -r) a
// subfolder could not be read, the rows could not be written (then nothing is renamed) or a
// move failed; 2 when a FOLDER cannot be opened (then nothing is listed or renamed).
// The folders are read through `calls`, the module files through `files`; Rename All Files
// journals its run in `journals`; none keeps no journal.
int RunJob(JobCommand command, const CommandArguments& arguments, SystemCalls& calls,
           FileServices& files, const JournalFolder* journals, const JobOutput& output);

// The same on the process's standard output and error.
int RunList(const CommandArguments& arguments, const CommandSystem& system);
int RunRename(const CommandArguments& arguments, const CommandSystem& system);

}  // namespace vellicor::cli
