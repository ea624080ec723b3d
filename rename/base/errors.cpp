/*
 * Turns a failure into an exception with a code, a text and a path. FaultOf maps an error number
 * to a condition, and the constructors that take an IoFault map the condition to a code through
 * CodeFor. Every public constructor ends in the private one, which stores the result.
 */
#include "rename/base/errors.h"

#include <cerrno>

namespace vellicor {

namespace {

UserText SystemNumberText(int number) {
  return UserText("Error", "I/O error %1").With(std::to_string(number));
}

}  // namespace

UserText FileReadError::TextForCode(int code) {
  switch (code) {
    case 2: return UserText("Error", "File not found");
    case 3: return UserText("Error", "Invalid filename");
    case 4: return UserText("Error", "Too many open files");
    case 5: return UserText("Error", "File access denied");
    case 100: return UserText("Error", "Read beyond end of file");
    case 101: return UserText("Error", "Disk full");
    case 106: return UserText("Error", "Invalid numeric input");
    default: return SystemNumberText(code);
  }
}

FileReadError::FileReadError(int code, UserText text, std::string path)
    : JobError(std::move(text), std::move(path)), code_(code) {}

FileReadError::FileReadError(int code) : FileReadError(code, std::string()) {}

FileReadError::FileReadError(int code, std::string path)
    : FileReadError(code, TextForCode(code), std::move(path)) {}

namespace {
// For kOther the code is the raw number, which can equal a table code: number 5 gives ErrorCode()
// 5, just as kAccessDenied does.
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
  return fault.system_error.number;
}
}  // namespace

IoFault FaultOf(int error_number) {
  const auto fault = [error_number](IoCondition condition) {
    return IoFault{condition, SystemError{error_number}};
  };
  switch (error_number) {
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
    // ENOENT comes here too and leaves as kOther, so a caller that knows what is missing has to
    // set kFileMissing or kFolderMissing itself.
    default: return fault(IoCondition::kOther);
  }
}

FileReadError::FileReadError(IoFault fault) : FileReadError(fault, std::string()) {}

// kOther bypasses the table, where its number 2 would read "File not found" instead of "I/O error
// 2". kNotReady goes through it, and 21, having no entry, reads "I/O error 21".
FileReadError::FileReadError(IoFault fault, std::string path)
    : FileReadError(CodeFor(fault),
                    fault.condition == IoCondition::kOther
                        ? SystemNumberText(fault.system_error.number)
                        : TextForCode(CodeFor(fault)),
                    std::move(path)) {}

}  // namespace vellicor
