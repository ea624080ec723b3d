#include "cli/start_up.h"

#include <unistd.h>

#include <QtGlobal>
#include <algorithm>
#include <cerrno>
#include <iostream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/folder_argument.h"
#include "cli/job_command.h"
#include "cli/line_text.h"
#include "cli/standard_output.h"
#include "cli/undo_command.h"
#include "listing/folder_read.h"
#include "rename/journal/journal_folder.h"

namespace vellicor::cli {

namespace {

// What --undo and --history print on standard output is for scripts too: in the user's
// language only on a terminal.
int RunUndo(const CommandArguments&) {
  return UndoCommand(StateFolderFromEnvironment(), std::cout, std::cerr,
                     ::isatty(STDOUT_FILENO) == 1);
}

int RunHistory(const CommandArguments&) {
  return HistoryCommand(StateFolderFromEnvironment(), std::cout, std::cerr,
                        ::isatty(STDOUT_FILENO) == 1);
}

// The commands, in the order --help lists them. A new command is one more row.
constexpr CommandOption kCommands[] = {
    {"list",
     QT_TRANSLATE_NOOP("CommandLine",
                       "Print each module file of the FOLDERs, in the order the window lists "
                       "them, with the new path that Generate List gives it. Nothing is renamed."),
     true, true, RunList},
    {"rename",
     QT_TRANSLATE_NOOP("CommandLine",
                       "Print the same rows, then rename every file as Rename All Files does: "
                       "never replacing a file, reporting each one that cannot be renamed, and "
                       "closing with the count."),
     true, true, RunRename},
    {"undo",
     QT_TRANSLATE_NOOP("CommandLine",
                       "Take back the most recent rename run not undone yet, from the window or "
                       "--rename: every file goes back to its old name, last move first, never "
                       "over another file."),
     false, false, RunUndo},
    {"history",
     QT_TRANSLATE_NOOP("CommandLine",
                       "List the recent rename runs: when, how many files moved, and whether "
                       "undone."),
     false, false, RunHistory},
};

int Mistake(const std::string& text) {
  std::cerr << "vellicor: " << LineText(text) << '\n';
  return 2;
}

// Enters the start folder as the folder panel would open it, or says why it cannot.
std::optional<int> EnterStartFolder(const std::string& argument) {
  const auto absolute = AbsoluteFolder(argument);
  if (!absolute) return Mistake(FolderMistake(argument, absolute.error().number));
  const std::string& folder = absolute.value();
  try {
    listing::CheckFolder(folder);
  } catch (const listing::FolderReadError& error) {
    return Mistake(FolderMistake(argument, error.SystemError()));
  }
  if (::chdir(folder.c_str()) != 0) return Mistake(FolderMistake(argument, errno));
  return std::nullopt;
}

}  // namespace

std::optional<int> RunCommandLine(int argc, char* argv[]) {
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
    case ParsedCommandLine::Kind::kCommand: return parsed.command->run(parsed.arguments);
    case ParsedCommandLine::Kind::kWindow: break;
  }
  if (parsed.arguments.folders.empty()) return std::nullopt;
  return EnterStartFolder(parsed.arguments.folders.front());
}

}  // namespace vellicor::cli
