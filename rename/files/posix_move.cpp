#include "rename/files/posix_move.h"

#include <fcntl.h>

#include <cerrno>

#include "rename/files/case_only_rename.h"
#include "rename/files/cross_device_move.h"
#include "rename/files/move_path.h"
#include "rename/files/no_replace_rename.h"
#include "rename/files/posix_file_services.h"

namespace vellicor {

Status MoveWithoutReplacing(SystemCalls& calls, const std::string& from, const std::string& to) {
  // A zero byte would cut the path short at the system call.
  if (from.find('\0') != std::string::npos || to.find('\0') != std::string::npos) {
    return SystemError{EINVAL};
  }
  if (HoldsControlByte(SplitMovePath(to).name)) return SystemError{EINVAL};

  Status renamed = RenameWithoutReplacing(calls, AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str());
  switch (ErrorNumber(renamed)) {
    case EXDEV: return MoveAcrossFileSystems(calls, from, to);
    case EEXIST: return RenameCaseOnly(calls, from, to);
    default: return renamed;
  }
}

Status PosixFileServices::MoveWithoutReplacing(const std::string& from, const std::string& to) {
  return vellicor::MoveWithoutReplacing(calls_, from, to);
}

}  // namespace vellicor
