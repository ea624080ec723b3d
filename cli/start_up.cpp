#include "cli/start_up.h"

#include <unistd.h>

#include <QtGlobal>
#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/folder_argument.h"
#include "cli/job_command.h"
#include "cli/line_text.h"
#include "cli/standard_output.h"
#include "cli/undo_command.h"
#include "listing/folder_path.h"
#include "rename/journal/move_debris.h"

namespace vellicor::cli {

namespace {

// What --undo and --history print on standard output is for scripts too: in the user's
// language only on a terminal.
int RunUndo(const CommandArguments& arguments, const CommandSystem& system) {
  return UndoCommand(system.journals, system.files, arguments.run, std::cout, std::cerr,
                     ::isatty(STDOUT_FILENO) == 1);
}

int RunHistory(const CommandArguments&, const CommandSystem& system) {
  return HistoryCommand(system.journals, std::cout, std::cerr, ::isatty(STDOUT_FILENO) == 1);
}

// The commands, in the order --help lists them. A new command is one more row.
constexpr CommandOption kCommands[] = {
    {"list",
     QT_TRANSLATE_NOOP("CommandLine",
                       "Print each module file of the FOLDERs, in the order the window lists "
                       "them, with the new path that Generate List gives it. Nothing is renamed."),
     true, true, false, RunList, false},
    {"rename",
     QT_TRANSLATE_NOOP("CommandLine",
                       "Print the same rows, then rename every file as Rename All Files does: "
                       "never replacing a file, reporting each one that cannot be renamed, and "
                       "closing with the count."),
     true, true, true, RunRename, false},
    {"undo",
     QT_TRANSLATE_NOOP("CommandLine",
                       "Take back the most recent rename run not undone yet, from the window or "
                       "--rename, or run RUN of --history: every file goes back to its old name, "
                       "last move first, never over another file."),
     false, false, false, RunUndo, true},
    {"history",
     QT_TRANSLATE_NOOP("CommandLine",
                       "List the recent rename runs: when, how many files moved, and whether "
                       "undone."),
     false, false, false, RunHistory, false},
};

int Mistake(const std::string& text) {
  std::cerr << "vellicor: " << LineText(text) << '\n';
  return 2;
}

// Enters the start folder as the folder panel would open it, or says why it cannot.
Status EnterStartFolder(SystemCalls& calls, const std::string& argument) {
  const auto folder = CheckedFolder(calls, argument);
  if (!folder) return folder.error();
  return listing::EnterFolder(folder.value());
}

}  // namespace

std::optional<int> RunCommandLine(int argc, char* argv[], const CommandSystem& system) {
  const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
  const ParsedCommandLine parsed = ParseCommandLine(arguments, kCommands);
  switch (parsed.kind) {
    case ParsedCommandLine::Kind::kHelp:
      std::cout << UsageText(kCommands);
      return OutputWritten(std::cout, std::cerr) ? 0 : 1;
    case ParsedCommandLine::Kind::kVersion:
      std::cout << "vellicor " << VELLICOR_VERSION << '\n';
      return OutputWritten(std::cout, std::cerr) ? 0 : 1;
    case ParsedCommandLine::Kind::kMistake: return Mistake(parsed.mistake);
    case ParsedCommandLine::Kind::kCommand:
    case ParsedCommandLine::Kind::kWindow: break;
  }
  const bool window = parsed.kind == ParsedCommandLine::Kind::kWindow;
  if (window && !parsed.arguments.folders.empty()) {
    const std::string& argument = parsed.arguments.folders.front();
    if (const Status entered = EnterStartFolder(system.calls, argument); !entered) {
      return Mistake(FolderMistake(argument, entered.error()));
    }
  }
  // A run killed before may have left a placeholder among the files that the window or a
  // command that renames is about to list; the other commands leave the disk alone.
  if (window || parsed.command->starts_a_run) ClearDebrisOfLastRun(system.journals);
  if (window) return std::nullopt;
  return parsed.command->run(parsed.arguments, system);
}

}  // namespace vellicor::cli
