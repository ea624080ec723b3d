#include "rename/files/case_only_rename.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "rename/files/move_path.h"
#include "rename/files/no_replace_rename.h"
#include "rename/files/owned_fd.h"

namespace vellicor {

namespace {

bool MaySpellTheSameFile(const struct stat& a, const struct stat& b) {
  return (a.st_mode & S_IFMT) == (b.st_mode & S_IFMT) && a.st_size == b.st_size &&
         a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

}  // namespace

Status RenameCaseOnly(SystemCalls& calls, const std::string& from, const std::string& to) {
  const SystemError taken{EEXIST};
  const MovePath source = SplitMovePath(from);
  const MovePath target = SplitMovePath(to);
  // The folders are compared as written: device and inode numbers are not a
  // reliable same-file test on these file systems.
  if (source.folder != target.folder || source.name == target.name || source.name.empty() ||
      target.name.empty()) {
    return taken;
  }

  OwnedFd folder(
      calls, calls.Openat(AT_FDCWD, source.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0));
  if (!folder.valid()) return taken;
  // Two spellings of one file have one size, one time and one kind; most
  // targets that are really taken differ in one of them, and are refused
  // without reading the whole folder for each.
  struct stat from_status {};
  struct stat to_status {};
  if (calls.Fstatat(folder.get(), source.name.c_str(), &from_status, AT_SYMLINK_NOFOLLOW) == 0 &&
      calls.Fstatat(folder.get(), target.name.c_str(), &to_status, AT_SYMLINK_NOFOLLOW) == 0 &&
      !MaySpellTheSameFile(from_status, to_status)) {
    return taken;
  }
  const auto read = calls.ReadFolder(folder.get());
  if (!read) return taken;
  const std::vector<DirectoryEntry>& entries = read.value();
  // One folder of a case-insensitive file system cannot hold both spellings,
  // so both listed means two files. The target listed without the source is
  // still the source: lowntfs-3g with ignore_case lists every name in lower
  // case. Every step below refuses to replace, so a wrong guess fails safely.
  const auto listed = [&entries](const std::string& name) {
    return std::any_of(entries.begin(), entries.end(),
                       [&name](const DirectoryEntry& entry) { return entry.name == name; });
  };
  if (listed(target.name) && listed(source.name)) return taken;

  const std::string temporary = TemporaryNameFor(target.name);
  const Status hidden = RenameWithoutReplacing(calls, folder.get(), source.name.c_str(),
                                               folder.get(), temporary.c_str());
  if (!hidden) return hidden;

  Status renamed = RenameWithoutReplacing(calls, folder.get(), temporary.c_str(), folder.get(),
                                          target.name.c_str());
  if (!renamed) {
    // Back to the source's own name; should even that fail, the file keeps the hidden one.
    (void)RenameWithoutReplacing(calls, folder.get(), temporary.c_str(), folder.get(),
                                 source.name.c_str());
  }
  return renamed;
}

}  // namespace vellicor
