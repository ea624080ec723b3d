// A move onto another file system: copy, publish without replacing, and only
// then remove the source.
#pragma once

#include <string>

#include "rename/base/result.h"
#include "rename/files/system_calls.h"

namespace vellicor {

// Moves the regular file at from to the path to on another file system.
// Fails with EEXIST when the target exists, EXDEV for anything but a regular
// file, EBUSY when the source changed while it was copied. Any failure
// removes the copy and leaves the source as it was.
Status MoveAcrossFileSystems(SystemCalls& calls, const std::string& from, const std::string& to);

// The same from a name in one open folder to a name in another: the folders are reached by
// their descriptors, never again by a path. The source may also be a path in AT_FDCWD.
Status MoveAcrossFileSystems(SystemCalls& calls, int from_dir, const char* from_name, int to_dir,
                             const char* to_name);

}  // namespace vellicor
