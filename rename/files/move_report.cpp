#include "rename/files/move_report.h"

#include <cerrno>
#include <cstring>

namespace vellicor {

std::string MoveFailureText(const MoveFailure& failure) {
  return "Error Converting " + failure.from + " InTo " + failure.to;
}

std::string MoveFailureReason(const MoveFailure& failure) {
  switch (failure.system_error) {
    case 0: return "It is no longer the file that was renamed.";
    case EEXIST:
    case ENOTEMPTY: return "A file or folder of that name exists.";
    case EISDIR: return "A folder of that name exists.";
    case ENOENT: return "The file, or the folder it is to go into, does not exist.";
    case ENOTDIR: return "A part of the new path is not a folder.";
    case EACCES:
    case EPERM: return "Permission denied: the file or its folder may not be changed.";
    case EROFS: return "The file system is read-only.";
    case ENAMETOOLONG: return "The new name is too long.";
    // The move refuses control bytes with EINVAL, and so do file systems for the
    // characters they cannot store.
    case EINVAL:
    case EILSEQ: return "The new name is not valid there.";
    case ENOSPC: return "The disk is full.";
    case EDQUOT: return "The disk quota is used up.";
    case EBUSY:
    case ETXTBSY: return "The file or folder is in use.";
    case ELOOP: return "The path has too many symbolic links.";
    default: break;
  }
  // glibc's words, which name the error by its meaning.
  char buffer[256];
  return std::string(::strerror_r(failure.system_error, buffer, sizeof buffer)) + ".";
}

}  // namespace vellicor
