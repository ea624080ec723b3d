// The one command line of the program, for the window and for the commands that run a job
// without it: `vellicor [FOLDER]`, `vellicor --list FOLDER...` and so on. Read with Qt's
// parser; FOLDER arguments stay the bytes that were given.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "cli/command_system.h"

namespace vellicor::cli {

// What a command gets from the command line.
struct CommandArguments {
  std::vector<std::string> folders;  // in the order given, as bytes
  bool null_separated = false;       // --null
  std::optional<std::uint64_t> run;  // RUN, a number that --history shows
  bool recursive = false;            // -r, --recursive: each FOLDER with its subfolders
};

// An option that runs a command instead of opening the window. Each is one row of the table
// that the program hands to the parser; --help lists every row.
struct CommandOption {
  const char* name;         // the option without its dashes
  const char* description;  // for --help, in English (its translation key)
  bool takes_folders;       // one FOLDER or more, or none at all
  bool takes_null;          // whether --null goes with it
  // Whether it renames files, so that a run killed before is cleared up first.
  bool starts_a_run;
  int (*run)(const CommandArguments& arguments, const CommandSystem& system);  // the exit status
  bool takes_run;  // one RUN, or none (instead of FOLDERs)
};

struct ParsedCommandLine {
  enum class Kind { kWindow, kHelp, kVersion, kCommand, kMistake };
  Kind kind = Kind::kWindow;
  const CommandOption* command = nullptr;  // kCommand
  // kCommand: what the command gets; kWindow: the FOLDER to start in, if one was given.
  CommandArguments arguments;
  std::string mistake;  // kMistake: one line, without the program's name
};

// `arguments`: the command line without the program's name, as bytes.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments,
                                   std::span<const CommandOption> commands);

// What --help prints.
std::string UsageText(std::span<const CommandOption> commands);

}  // namespace vellicor::cli
