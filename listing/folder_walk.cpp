#include "listing/folder_walk.h"

#include <sys/stat.h>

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

// One pass over the folder's entries, opened as the folder tree opens it: its module files
// and its subfolders, unsorted, and which folder it is.
Result<FolderContents, SystemError> ReadContents(SystemCalls& calls, const std::string& folder) {
  struct stat entered {};
  auto opened = OpenFolder(calls, folder, entered);
  if (!opened) return opened.error();
  const OwnedFd fd = std::move(opened).value();
  auto read = calls.ReadFolder(fd.get());
  if (!read) return read.error();
  FolderContents contents;
  contents.identity = {entered.st_dev, entered.st_ino};
  contents.module_files.reserve(read.value().size());
  for (DirectoryEntry& entry : read.value()) {
    if (entry.name.front() == '.') continue;
    // A link is taken only when it leads to a module file, so no other link needs a stat.
    if (entry.type == EntryType::kLink && !IsModuleFileName(entry.name)) continue;
    switch (KindOfEntry(calls, fd.get(), entry, FolderLinks::kSkip)) {
      case PathKind::kFile:
        if (IsModuleFileName(entry.name)) contents.module_files.push_back(std::move(entry.name));
        break;
      case PathKind::kFolder: contents.subfolders.push_back(std::move(entry.name)); break;
      case PathKind::kOther: break;
    }
  }
  return contents;
}

}  // namespace

Result<TreeListing, WalkStopped> ListTree(SystemCalls& calls, const std::string& root,
                                          const WalkProgress& progress) {
  TreeListing listing;
  std::set<std::pair<dev_t, ino_t>> seen;
  // Depth first without recursion: the next folder is the last one pushed, and a folder's
  // subfolders are pushed last one first.
  std::vector<std::string> pending{root};
  while (!pending.empty()) {
    std::string folder = std::move(pending.back());
    pending.pop_back();
    auto read = ReadContents(calls, folder);
    if (!read) {
      listing.unreadable.push_back({std::move(folder), read.error()});
    } else if (FolderContents& contents = read.value(); seen.insert(contents.identity).second) {
      SortNames(contents.module_files);
      SortNames(contents.subfolders);
      for (auto name = contents.subfolders.rbegin(); name != contents.subfolders.rend(); ++name) {
        pending.push_back(JoinFolder(folder, *name));
      }
      listing.folders.push_back(
          {std::move(folder), listing.file_names.Size(), contents.module_files.size()});
      for (const std::string& name : contents.module_files) listing.file_names.Append(name);
    }
    if (!progress(listing.folders.size(), listing.Files())) return WalkStopped{};
  }
  return listing;
}

}  // namespace vellicor::listing
