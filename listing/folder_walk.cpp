#include "listing/folder_walk.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <set>
#include <utility>

#include "listing/folder_path.h"
#include "listing/folder_read.h"
#include "listing/name_order.h"

namespace vellicor::listing {

namespace {

struct FolderContents {
  std::vector<std::string> module_files;
  std::vector<std::string> subfolders;
  std::pair<dev_t, ino_t> identity;
};

enum class Kind { kFile, kFolder, kOther };

// A link counts as what it leads to for a file, and never as a folder: the walk does not
// follow links to folders. The name is tried before any stat.
Kind KindOf(int folder_fd, const dirent& entry) {
  const bool module_name = IsModuleFileName(entry.d_name);
#ifdef _DIRENT_HAVE_D_TYPE
  if (entry.d_type == DT_REG) return module_name ? Kind::kFile : Kind::kOther;
  if (entry.d_type == DT_DIR) return Kind::kFolder;
  if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN) return Kind::kOther;
  if (entry.d_type == DT_LNK && !module_name) return Kind::kOther;
#endif
  struct stat status {};
  if (::fstatat(folder_fd, entry.d_name, &status, AT_SYMLINK_NOFOLLOW) != 0) return Kind::kOther;
  if (S_ISDIR(status.st_mode)) return Kind::kFolder;
  if (!module_name) return Kind::kOther;
  if (S_ISLNK(status.st_mode) && ::fstatat(folder_fd, entry.d_name, &status, 0) != 0) {
    return Kind::kOther;
  }
  return S_ISREG(status.st_mode) ? Kind::kFile : Kind::kOther;
}

// One pass over the folder's entries: its module files and its subfolders, unsorted. It must
// be possible to enter the folder, as for the folder tree.
Result<FolderContents, SystemError> ReadContents(const std::string& folder) {
  int fd;
  do {
    fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return SystemError{errno};
  struct stat status {};
  if (::fstat(fd, &status) != 0 || ::faccessat(fd, ".", X_OK, 0) != 0) {
    const int err = errno;
    ::close(fd);
    return SystemError{err};
  }
  DIR* dir = ::fdopendir(fd);
  if (dir == nullptr) {
    const int err = errno;
    ::close(fd);
    return SystemError{err};
  }
  FolderContents contents;
  contents.identity = {status.st_dev, status.st_ino};
  for (;;) {
    errno = 0;
    const dirent* entry = ::readdir(dir);
    if (entry == nullptr) break;
    if (entry->d_name[0] == '.') continue;
    switch (KindOf(fd, *entry)) {
      case Kind::kFile: contents.module_files.emplace_back(entry->d_name); break;
      case Kind::kFolder: contents.subfolders.emplace_back(entry->d_name); break;
      case Kind::kOther: break;
    }
  }
  const int err = errno;
  ::closedir(dir);
  if (err != 0) return SystemError{err};
  return contents;
}

}  // namespace

Result<TreeListing, WalkStopped> ListTree(const std::string& root, const WalkProgress& progress) {
  const QCollator collator = NameCollator();
  TreeListing listing;
  std::set<std::pair<dev_t, ino_t>> seen;
  // Depth first without recursion: the next folder is the last one pushed, and a folder's
  // subfolders are pushed last one first.
  std::vector<std::string> pending{root};
  while (!pending.empty()) {
    std::string folder = std::move(pending.back());
    pending.pop_back();
    auto read = ReadContents(folder);
    if (!read) {
      listing.unreadable.push_back({std::move(folder), read.error()});
    } else if (FolderContents& contents = read.value(); seen.insert(contents.identity).second) {
      SortNames(contents.module_files, collator);
      SortNames(contents.subfolders, collator);
      for (auto name = contents.subfolders.rbegin(); name != contents.subfolders.rend(); ++name) {
        pending.push_back(JoinFolder(folder, *name));
      }
      listing.files += contents.module_files.size();
      listing.folders.push_back({std::move(folder), std::move(contents.module_files)});
    }
    if (!progress(listing.folders.size(), listing.files)) return WalkStopped{};
  }
  return listing;
}

}  // namespace vellicor::listing
