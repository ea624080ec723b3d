#include "rename/base/errors.h"

#include <cerrno>

namespace vellicor {

std::string FileReadError::MessageForCode(int code) {
  switch (code) {
    case 2: return "File not found";
    case 3: return "Invalid filename";
    case 4: return "Too many open files";
    case 5: return "File access denied";
    case 100: return "Read beyond end of file";
    case 101: return "Disk full";
    case 106: return "Invalid numeric input";
    default: return "I/O error " + std::to_string(code);
  }
}

FileReadError::FileReadError(int code, const std::string& message)
    : JobError(message), code_(code) {}

FileReadError::FileReadError(int code) : FileReadError(code, MessageForCode(code)) {}

namespace {
int CodeFor(IoFault fault) {
  switch (fault.condition) {
    case IoCondition::kFileMissing: return 2;
    case IoCondition::kFolderMissing: return 3;
    case IoCondition::kTooManyOpenFiles: return kTooManyOpenFilesCode;
    case IoCondition::kAccessDenied: return 5;
    case IoCondition::kShortRead: return 100;
    case IoCondition::kNotReady: return 21;
    case IoCondition::kOther: break;
  }
  return fault.system_error;
}
}  // namespace

IoFault FaultOf(int system_error) {
  const auto fault = [system_error](IoCondition condition) {
    return IoFault{condition, system_error};
  };
  switch (system_error) {
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
    case EILSEQ: return fault(IoCondition::kFolderMissing);
    case EMFILE:
    case ENFILE: return fault(IoCondition::kTooManyOpenFiles);
    case EACCES:
    case EPERM:
    case EROFS: return fault(IoCondition::kAccessDenied);
#ifdef ENOMEDIUM
    case ENOMEDIUM: return fault(IoCondition::kNotReady);
#endif
    default: return fault(IoCondition::kOther);
  }
}

FileReadError::FileReadError(IoFault fault)
    : FileReadError(CodeFor(fault), fault.condition == IoCondition::kOther
                                        ? "I/O error " + std::to_string(fault.system_error)
                                        : MessageForCode(CodeFor(fault))) {}

}  // namespace vellicor
