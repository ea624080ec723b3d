// The folders above the journal folder. Whoever may change one of them may move the journal
// folder away or put another in its place, so each must be as trusted as the journal folder
// itself, as OpenSSH checks the path to a key.
#pragma once

#include <optional>
#include <string>

#include "rename/base/user_text.h"
#include "rename/files/system_calls.h"

namespace vellicor {

struct DistrustedFolder {
  std::string path;
  UserText why;  // "%1 is writable by other users" and the like, %1 to be the folder's words
};

// The first folder above `folder` (up to the home folder when `folder` lies in it, otherwise
// up to the root) that belongs to neither the user nor root, or that others may write into
// (a sticky folder of root's, as /tmp, excepted); nothing when every one is trusted.
std::optional<DistrustedFolder> DistrustedAncestor(SystemCalls& calls, const std::string& folder,
                                                   const char* home);

}  // namespace vellicor
