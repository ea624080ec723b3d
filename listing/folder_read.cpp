#include "listing/folder_read.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <functional>
#include <string_view>

#include "rename/titles/module_extensions.h"

namespace vellicor::listing {

namespace {

// The visible entries of `wanted` kind whose names match. The name is tried first, so that
// the kind, which may need a stat, is asked only for names that can matter.
Result<Names, SystemError> ReadNames(SystemCalls& calls, const std::string& folder,
                                     const std::function<bool(const std::string&)>& name_matches,
                                     PathKind wanted) {
  auto opened = OpenFolder(calls, folder);
  if (!opened) return opened.error();
  const OwnedFd fd = std::move(opened).value();
  auto read = calls.ReadFolder(fd.get());
  if (!read) return read.error();
  Names names;
  for (DirectoryEntry& entry : read.value()) {
    if (entry.name.front() == '.' || !name_matches(entry.name)) continue;
    if (KindOfEntry(calls, fd.get(), entry, FolderLinks::kFollow) == wanted) {
      names.push_back(std::move(entry.name));
    }
  }
  return names;
}

}  // namespace

Result<OwnedFd, SystemError> OpenFolder(SystemCalls& calls, const std::string& folder) {
  struct stat entered {};
  return OpenFolder(calls, folder, entered);
}

Result<OwnedFd, SystemError> OpenFolder(SystemCalls& calls, const std::string& folder,
                                        struct stat& entered) {
  OwnedFd fd(calls, calls.Openat(AT_FDCWD, folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0));
  if (!fd.valid()) return SystemError{errno};
  // Entering a folder needs the right to search it, not only to read its names; looking up
  // "." inside it asks for exactly that right.
  if (calls.Fstatat(fd.get(), ".", &entered, 0) != 0) return SystemError{errno};
  return fd;
}

PathKind KindOfEntry(SystemCalls& calls, int folder_fd, const DirectoryEntry& entry,
                     FolderLinks links) {
  switch (entry.type) {
    case EntryType::kFile: return PathKind::kFile;
    case EntryType::kFolder: return PathKind::kFolder;
    case EntryType::kOther: return PathKind::kOther;
    case EntryType::kLink:
    case EntryType::kUnknown: break;
  }
  const char* name = entry.name.c_str();
  struct stat status {};
  if (links == FolderLinks::kSkip) {
    // What the entry itself is, unless it is a link; a link is followed only to a file.
    if (entry.type == EntryType::kUnknown) {
      if (calls.Fstatat(folder_fd, name, &status, AT_SYMLINK_NOFOLLOW) != 0) {
        return PathKind::kOther;
      }
      if (S_ISDIR(status.st_mode)) return PathKind::kFolder;
      if (S_ISREG(status.st_mode)) return PathKind::kFile;
      if (!S_ISLNK(status.st_mode)) return PathKind::kOther;
    }
    if (calls.Fstatat(folder_fd, name, &status, 0) != 0) return PathKind::kOther;
    return S_ISREG(status.st_mode) ? PathKind::kFile : PathKind::kOther;
  }
  // A link counts as what it leads to (a broken one is neither file nor folder).
  if (calls.Fstatat(folder_fd, name, &status, 0) != 0) return PathKind::kOther;
  if (S_ISREG(status.st_mode)) return PathKind::kFile;
  if (S_ISDIR(status.st_mode)) return PathKind::kFolder;
  return PathKind::kOther;
}

PathKind KindOfPath(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return PathKind::kOther;
  if (S_ISDIR(status.st_mode)) return PathKind::kFolder;
  if (S_ISREG(status.st_mode)) return PathKind::kFile;
  return PathKind::kOther;
}

bool IsModuleFileName(const std::string& name) { return HasModuleExtension(name); }

Result<Names, SystemError> ReadModuleFileNames(SystemCalls& calls, const std::string& folder) {
  return ReadNames(calls, folder, IsModuleFileName, PathKind::kFile);
}

Result<Names, SystemError> ReadSubfolderNames(SystemCalls& calls, const std::string& folder) {
  return ReadNames(
      calls, folder, [](const std::string&) { return true; }, PathKind::kFolder);
}

}  // namespace vellicor::listing
