// The errors that end a handler and reach the error box (the only exceptions of the
// renaming logic), and the conditions that a failed file call is told by.
#pragma once

#include <stdexcept>
#include <string>

#include "rename/base/result.h"
#include "rename/base/user_text.h"

namespace vellicor {

class JobError : public std::runtime_error {
 public:
  explicit JobError(UserText text) : std::runtime_error(text.English()), text_(std::move(text)) {}
  // In English, as the error box has always shown it.
  std::string Message() const { return what(); }
  // For the front ends, which show it in the user's language.
  const UserText& Text() const { return text_; }
  // The file the error is about, as its bytes; empty when it is about none. The front ends
  // name it on a line of its own below the message.
  const std::string& Path() const { return path_; }

 protected:
  JobError(UserText text, std::string path) : JobError(std::move(text)) { path_ = std::move(path); }

 private:
  UserText text_;
  std::string path_;
};

// What went wrong with a file call, before it becomes a code and a message.
// The message is chosen by the condition, never by looking a raw system error
// number up in the table: raw numbers collide with the table's codes.
enum class IoCondition {
  kFileMissing,       // 2 "File not found"
  kFolderMissing,     // 3 "Invalid filename"
  kTooManyOpenFiles,  // 4 "Too many open files"
  kAccessDenied,      // 5 "File access denied"
  kShortRead,         // 100 "Read beyond end of file"
  kNotReady,          // 21, a drive without its medium: "I/O error 21"
  kOther,             // the system's number, "I/O error N"
};

// The code of "Too many open files": the one failure that can come from other
// files being open at the same time rather than from the file itself.
inline constexpr int kTooManyOpenFilesCode = 4;

struct IoFault {
  IoCondition condition;
  SystemError system_error;  // of the failed call
};

// The one mapping from a failed call's error number to its condition. A missing entry
// (ENOENT) is no condition of its own: only the caller knows whether the file or its folder
// is missing. Takes errno as the failed call left it.
IoFault FaultOf(int error_number);

class FileReadError : public JobError {
 public:
  // By code, through the fixed table; unknown codes read "I/O error N".
  explicit FileReadError(int code);
  // By condition; kOther carries the system's number as its code.
  explicit FileReadError(IoFault fault);
  // The same, about the file at `path`.
  FileReadError(int code, std::string path);
  FileReadError(IoFault fault, std::string path);
  int ErrorCode() const { return code_; }

  static UserText TextForCode(int code);
  static std::string MessageForCode(int code) { return TextForCode(code).English(); }

 private:
  FileReadError(int code, UserText text, std::string path);
  int code_;
};

class RowIndexError : public JobError {
 public:
  RowIndexError() : JobError(UserText("Error", "List index out of bounds")) {}
};

class RowInsertError : public JobError {
 public:
  RowInsertError() : JobError(UserText("Error", "Unable to insert a line")) {}
};

}  // namespace vellicor
