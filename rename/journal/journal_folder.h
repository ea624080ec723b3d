// The folder that keeps the journals of the last runs, and where it is.
#pragma once

#include <string>

namespace vellicor {

class SystemCalls;

struct JournalFolder {
  SystemCalls& calls;
  std::string path;  // empty when no folder is known
};

// "vellicor" in $XDG_STATE_HOME when that is an absolute path, otherwise in
// ~/.local/state, home being $HOME or, without it, the user's entry in the
// password database; empty when there is no home.
std::string StateFolderFor(const char* xdg_state_home, const char* home);
std::string StateFolderFromEnvironment();

}  // namespace vellicor
