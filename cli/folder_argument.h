// A FOLDER given on the command line, made absolute as the system finds it: a relative one is
// taken in the process's current folder, which must still exist, and ".." is left to the
// system (through a link it leads to the parent of the link's target, as ls and cd -P see
// it); the one check of a FOLDER, for the window's start and the commands alike; and the one
// line that tells why a FOLDER cannot be opened.
#pragma once

#include <string>

#include "rename/base/result.h"
#include "rename/files/system_calls.h"

namespace vellicor::cli {

// The absolute folder, or the system's reason why there is none: ENOENT when the current folder is
// gone and the argument is relative. An empty argument stays empty, so that it fails as the
// name of no folder.
Result<std::string, SystemError> AbsoluteFolder(const std::string& argument);

// The absolute folder once it is known that it can be opened and entered, as the folder panel
// and the folder listing need it; or the system's reason why not.
Result<std::string, SystemError> CheckedFolder(SystemCalls& calls, const std::string& argument);

// "cannot open folder ARGUMENT: <the system's reason>", the argument's bytes as they were
// given; printed through LineText like every message.
std::string FolderMistake(const std::string& argument, SystemError error);

}  // namespace vellicor::cli
