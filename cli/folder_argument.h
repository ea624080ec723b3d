// A FOLDER given on the command line: made absolute against the process's current folder and
// tidied as the folder panel tidies a folder it opens (as a shell's cd does), and the one line
// that tells why it cannot be opened.
#pragma once

#include <string>

namespace vellicor::cli {

// An empty argument stays empty, so that it fails as the name of no folder.
std::string AbsoluteFolder(const std::string& argument);

// "cannot open folder ARGUMENT: <the system's reason>", the argument's bytes as they were
// given; printed through LineText like every message.
std::string FolderMistake(const std::string& argument, int system_error);

}  // namespace vellicor::cli
