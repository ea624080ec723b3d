#include "rename/journal/reachability.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include "rename/files/move_path.h"

namespace vellicor {

std::optional<SystemError> WhyOutOfReach(SystemCalls& calls, const std::string& path,
                                         const JournalEntry& entry) {
  struct stat status {};
  if (calls.Fstatat(AT_FDCWD, path.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0) return std::nullopt;
  if (errno != ENOENT) return SystemError{errno};
  struct stat folder {};
  if (calls.Fstatat(AT_FDCWD, SplitMovePath(path).folder.c_str(), &folder, 0) != 0) {
    return SystemError{errno};
  }
  if (!S_ISDIR(folder.st_mode)) return SystemError{ENOTDIR};
  // A folder on another file system than the moved file's, where the move stayed on one
  // (no content checksum): the mount point left behind by an unmounted disk.
  if (entry.identity && !entry.checksum && folder.st_dev != entry.identity->device) {
    return SystemError{ENOENT};
  }
  return std::nullopt;
}

}  // namespace vellicor
