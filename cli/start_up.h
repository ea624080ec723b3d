// The program's command line, read before any window exists: --help, --version, a mistake
// and the commands that run a job without a window are all done here, so none of them needs
// a display; only `vellicor [FOLDER]` goes on to open the window.
#pragma once

#include <optional>

#include "cli/command_system.h"

namespace vellicor::cli {

// The exit status when the command line asked for anything but the window, which has then
// been done. Nothing when the window is to open: the process is then in the FOLDER given,
// so the window starts there as if it had been started from there. Before the window or a
// command that renames, what a run killed before left among the files is cleared up.
std::optional<int> RunCommandLine(int argc, char* argv[], const CommandSystem& system);

}  // namespace vellicor::cli
