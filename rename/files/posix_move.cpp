#include "rename/files/posix_move.h"

#include <fcntl.h>

#include <cerrno>

#include "rename/files/case_only_rename.h"
#include "rename/files/cross_device_move.h"
#include "rename/files/move_path.h"
#include "rename/files/no_replace_rename.h"
#include "rename/files/posix_file_services.h"

namespace vellicor {

namespace {

// A zero byte would cut a name short at the system call; a control byte makes a name that
// nothing shows faithfully.
bool Unusable(const std::string& from, const std::string& to, const std::string& target_name) {
  return from.find('\0') != std::string::npos || to.find('\0') != std::string::npos ||
         HoldsControlByte(target_name);
}

}  // namespace

Status MoveWithoutReplacing(SystemCalls& calls, const std::string& from, const std::string& to) {
  if (Unusable(from, to, SplitMovePath(to).name)) return SystemError{EINVAL};

  Status renamed = RenameWithoutReplacing(calls, AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str());
  switch (ErrorNumber(renamed)) {
    case EXDEV: return MoveAcrossFileSystems(calls, from, to);
    case EEXIST: return RenameCaseOnly(calls, from, to);
    default: return renamed;
  }
}

Status MoveWithoutReplacingAt(SystemCalls& calls, KnownFolderNames& known, int from_dir,
                              const std::string& from_name, int to_dir,
                              const std::string& to_name) {
  if (Unusable(from_name, to_name, to_name)) return SystemError{EINVAL};

  Status renamed =
      RenameWithoutReplacing(calls, from_dir, from_name.c_str(), to_dir, to_name.c_str());
  switch (ErrorNumber(renamed)) {
    case 0: break;
    case EXDEV:
      renamed = MoveAcrossFileSystems(calls, from_dir, from_name.c_str(), to_dir, to_name.c_str());
      break;
    case EEXIST:
      // Nothing moved; a change of case keeps what is known of the folder up to date itself.
      return from_dir == to_dir ? RenameCaseOnly(calls, known, from_dir, from_name, to_name)
                                : renamed;
    default: break;
  }
  if (renamed) {
    known.Moved(from_dir, from_name, to_dir, to_name);
  } else {
    // A failed move may leave a placeholder or a part copied behind: read the folders again.
    known.Forget(from_dir);
    known.Forget(to_dir);
  }
  return renamed;
}

Status PosixFileServices::MoveWithoutReplacing(const std::string& from, const std::string& to) {
  // The folders of the paths may be open for moves by name as well.
  known_.ForgetAll();
  return vellicor::MoveWithoutReplacing(calls_, from, to);
}

Status PosixFileServices::MoveWithoutReplacingAt(const NameInFolder& from, const NameInFolder& to) {
  return vellicor::MoveWithoutReplacingAt(calls_, known_, from.folder, from.name, to.folder,
                                          to.name);
}

}  // namespace vellicor
