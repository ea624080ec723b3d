// Reading one folder through the system calls, names kept as the bytes the file system stores.
// Names starting with "." are hidden and never returned. A folder that cannot be entered or
// read gives the system's error.
#pragma once

#include <sys/stat.h>

#include <string>
#include <vector>

#include "rename/base/result.h"
#include "rename/files/owned_fd.h"
#include "rename/files/system_calls.h"

namespace vellicor::listing {

using Names = std::vector<std::string>;

// The folder opened for reading its names, once it is known that it can be entered too.
Result<OwnedFd, SystemError> OpenFolder(SystemCalls& calls, const std::string& folder);
// The same, with what that check found out about the folder (its device and inode).
Result<OwnedFd, SystemError> OpenFolder(SystemCalls& calls, const std::string& folder,
                                        struct stat& entered);

// Regular files (symbolic links to regular files included) whose names end in one of the
// module formats' extensions: the five that Vellicor reads itself (".it", ".xm", ".s3m",
// ".mod", ".mptm") and every other one the module player opens (".669", ".mtm", ...),
// letter case ignored. Unsorted.
Result<Names, SystemError> ReadModuleFileNames(SystemCalls& calls, const std::string& folder);

// Folders (symbolic links to folders included). Unsorted.
Result<Names, SystemError> ReadSubfolderNames(SystemCalls& calls, const std::string& folder);

enum class PathKind { kFolder, kFile, kOther };

// Whether a symbolic link to a folder counts as a folder (the folder tree shows it) or as
// neither file nor folder (a walk of the tree does not follow it). A link to a file counts as
// a file either way.
enum class FolderLinks { kFollow, kSkip };

// What an entry of the folder open as `folder_fd` is. What the folder read tells is taken as
// it is; a stat is asked only for a link or an entry of no told type.
PathKind KindOfEntry(SystemCalls& calls, int folder_fd, const DirectoryEntry& entry,
                     FolderLinks links);

// What the path leads to, a symbolic link followed: a folder, a regular file, or anything
// else, also when that cannot be told.
PathKind KindOfPath(const std::string& path);

// Whether `name` ends in a module format's extension, letter case ignored.
bool IsModuleFileName(const std::string& name);

}  // namespace vellicor::listing
