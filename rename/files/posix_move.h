// The move that never replaces a file or a folder, over replaceable system
// calls. PosixFileServices::MoveWithoutReplacing uses the real ones.
#pragma once

#include <string>

#include "rename/base/result.h"
#include "rename/files/known_folder_names.h"
#include "rename/files/system_calls.h"

namespace vellicor {

// Moves from to to, in the same folder, into another folder or onto another
// file system; the paths are used exactly as given. Fails with EEXIST when
// anything exists under to, EINVAL for a target name holding a control byte or
// a path holding a zero byte.
Status MoveWithoutReplacing(SystemCalls& calls, const std::string& from, const std::string& to);

// The same from from_name in the open folder from_dir to to_name in to_dir, each a name without
// a folder: the folders are reached by their descriptors, whatever now stands at their paths.
// A change of letter case only is recognised within one folder, given as one descriptor; the
// folder's names it asks of `known`, which every move through here keeps up to date, so that a
// folder is read once for all such changes while its descriptor stays open.
Status MoveWithoutReplacingAt(SystemCalls& calls, KnownFolderNames& known, int from_dir,
                              const std::string& from_name, int to_dir, const std::string& to_name);

}  // namespace vellicor
