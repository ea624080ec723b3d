#include "rename/journal/reachability.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

namespace vellicor {

std::optional<SystemError> WhyOutOfReach(SystemCalls& calls, int folder_fd, const std::string& name,
                                         const JournalEntry& entry) {
  struct stat status {};
  if (calls.Fstatat(folder_fd, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0) {
    return std::nullopt;
  }
  if (errno != ENOENT) return SystemError{errno};
  struct stat folder {};
  if (calls.Fstat(folder_fd, &folder) != 0) return SystemError{errno};
  if (!S_ISDIR(folder.st_mode)) return SystemError{ENOTDIR};
  // A folder on another file system than the moved file's, where the move stayed on one
  // (no content checksum): the mount point left behind by an unmounted disk.
  if (entry.identity && !entry.checksum && folder.st_dev != entry.identity->device) {
    return SystemError{ENOENT};
  }
  return std::nullopt;
}

}  // namespace vellicor
