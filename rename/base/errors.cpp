#include "rename/base/errors.h"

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

FileReadError::FileReadError(int code, const std::string& message) : JobError(message), code_(code) {}

FileReadError::FileReadError(int code) : FileReadError(code, MessageForCode(code)) {}

namespace {
int CodeFor(IoFault fault) {
  switch (fault.condition) {
    case IoCondition::kFileMissing: return 2;
    case IoCondition::kFolderMissing: return 3;
    case IoCondition::kTooManyOpenFiles: return kTooManyOpenFilesCode;
    case IoCondition::kAccessDenied: return 5;
    case IoCondition::kShortRead: return 100;
    case IoCondition::kOther: break;
  }
  return fault.system_error;
}
}  // namespace

FileReadError::FileReadError(IoFault fault)
    : FileReadError(CodeFor(fault), fault.condition == IoCondition::kOther
                                      ? "I/O error " + std::to_string(fault.system_error)
                                      : MessageForCode(CodeFor(fault))) {}

}  // namespace vellicor
