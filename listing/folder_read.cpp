#include "listing/folder_read.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <string_view>

#include "rename/base/errors.h"
#include "rename/titles/module_format.h"

namespace vellicor::listing {

namespace {

// The error for a folder that cannot be entered, told by condition like every other file
// error of the program: a folder that is missing or is no folder at all reads 3.
FileReadError ErrorFor(int err) {
  if (err == ENOENT) return FileReadError(IoFault{IoCondition::kFolderMissing, SystemError{err}});
  return FileReadError(FaultOf(err));
}

FolderReadError FolderError(int err) { return FolderReadError(ErrorFor(err), err); }

enum class Kind { kFile, kFolder, kOther };

Kind KindOf(int folder_fd, const dirent& entry) {
#ifdef _DIRENT_HAVE_D_TYPE
  if (entry.d_type == DT_REG) return Kind::kFile;
  if (entry.d_type == DT_DIR) return Kind::kFolder;
  if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN) return Kind::kOther;
#endif
  // A link counts as what it leads to; a broken one is neither file nor folder.
  struct stat target {};
  if (::fstatat(folder_fd, entry.d_name, &target, 0) != 0) return Kind::kOther;
  if (S_ISREG(target.st_mode)) return Kind::kFile;
  if (S_ISDIR(target.st_mode)) return Kind::kFolder;
  return Kind::kOther;
}

// The folder opened for reading its names, once it is known that it can be entered too.
int OpenFolder(const std::string& folder) {
  int fd;
  do {
    fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) throw FolderError(errno);
  // Entering a folder needs the right to search it, not only to read its names.
  if (::faccessat(fd, ".", X_OK, 0) != 0) {
    const int err = errno;
    ::close(fd);
    throw FolderError(err);
  }
  return fd;
}

// The visible entries of `wanted` kind whose names match. The name is tried first, so that
// the kind, which may need a stat, is asked only for names that can matter.
std::vector<std::string> ReadNames(const std::string& folder,
                                   const std::function<bool(const char*)>& name_matches,
                                   Kind wanted) {
  const int fd = OpenFolder(folder);
  DIR* dir = ::fdopendir(fd);
  if (dir == nullptr) {
    const int err = errno;
    ::close(fd);
    throw FolderError(err);
  }
  std::vector<std::string> names;
  for (;;) {
    errno = 0;
    const dirent* entry = ::readdir(dir);
    if (entry == nullptr) break;
    if (entry->d_name[0] == '.' || !name_matches(entry->d_name)) continue;
    if (KindOf(fd, *entry) == wanted) names.emplace_back(entry->d_name);
  }
  const int err = errno;
  ::closedir(dir);
  if (err != 0) throw FolderError(err);
  return names;
}

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EndsWithIgnoringCase(std::string_view name, std::string_view ending) {
  if (name.size() < ending.size()) return false;
  name.remove_prefix(name.size() - ending.size());
  return std::equal(name.begin(), name.end(), ending.begin(),
                    [](char a, char b) { return LowerAscii(a) == LowerAscii(b); });
}

}  // namespace

void CheckFolder(const std::string& folder) { ::close(OpenFolder(folder)); }

PathKind KindOfPath(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return PathKind::kOther;
  if (S_ISDIR(status.st_mode)) return PathKind::kFolder;
  if (S_ISREG(status.st_mode)) return PathKind::kFile;
  return PathKind::kOther;
}

bool IsModuleFileName(const std::string& name) {
  const auto formats = ModuleFormats();
  return std::any_of(formats.begin(), formats.end(), [&name](const ModuleFormatRow& format) {
    return EndsWithIgnoringCase(name, format.extension);
  });
}

std::vector<std::string> ReadModuleFileNames(const std::string& folder) {
  return ReadNames(
      folder, [](const char* name) { return IsModuleFileName(name); }, Kind::kFile);
}

std::vector<std::string> ReadSubfolderNames(const std::string& folder) {
  return ReadNames(
      folder, [](const char*) { return true; }, Kind::kFolder);
}

}  // namespace vellicor::listing
