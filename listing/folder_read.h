// Reading one folder with the system's directory calls, names kept as the bytes the file
// system stores. Names starting with "." are hidden and never returned. The reads throw
// FolderReadError when the folder cannot be entered or read.
#pragma once

#include <string>
#include <vector>

#include "rename/base/errors.h"

namespace vellicor::listing {

// The window shows it as any FileReadError; the command line names the system's reason.
class FolderReadError : public FileReadError {
 public:
  FolderReadError(const FileReadError& error, int system_error)
      : FileReadError(error), system_error_(system_error) {}
  int SystemError() const { return system_error_; }

 private:
  int system_error_;
};

// Throws FolderReadError unless the folder can be opened and entered, as the reads need.
void CheckFolder(const std::string& folder);

// Regular files (symbolic links to regular files included) whose names end in one of the
// module formats' extensions (".it", ".xm", ".s3m", ".mod", ".mptm"), letter case ignored.
// Unsorted.
std::vector<std::string> ReadModuleFileNames(const std::string& folder);

// Folders (symbolic links to folders included). Unsorted.
std::vector<std::string> ReadSubfolderNames(const std::string& folder);

enum class PathKind { kFolder, kFile, kOther };

// What the path leads to, a symbolic link followed: a folder, a regular file, or anything
// else, also when that cannot be told.
PathKind KindOfPath(const std::string& path);

// Whether `name` ends in a module format's extension, letter case ignored.
bool IsModuleFileName(const std::string& name);

}  // namespace vellicor::listing
