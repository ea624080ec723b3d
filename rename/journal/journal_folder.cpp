/*
 * Finds the state folder from the environment, with the password database standing in for a
 * missing HOME; it builds the path but creates nothing.
 */
#include "rename/journal/journal_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace vellicor {

namespace {

bool Absolute(const char* path) { return path != nullptr && path[0] == '/'; }

}  // namespace

std::string StateFolderFor(const char* xdg_state_home, const char* home) {
  // A relative or empty value counts as not set.
  if (Absolute(xdg_state_home)) return std::string(xdg_state_home) + "/vellicor";
  if (Absolute(home)) return std::string(home) + "/.local/state/vellicor";
  return {};
}

std::string StateFolderFromEnvironment() {
  const char* home = std::getenv("HOME");
  std::string from_database;
  if (home == nullptr) {
    struct passwd entry {};
    struct passwd* found = nullptr;
    std::vector<char> buffer(16384);
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 &&
        found != nullptr && found->pw_dir != nullptr) {
      // Copied because pw_dir points into buffer, which ends with this block, while home is still
      // read after it.
      from_database = found->pw_dir;
      home = from_database.c_str();
    }
  }
  return StateFolderFor(std::getenv("XDG_STATE_HOME"), home);
}

}  // namespace vellicor
