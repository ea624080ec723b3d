#include "rename/files/case_only_rename.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <string>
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

// The name with the letter case of each ASCII letter turned round.
std::string OtherCase(const std::string& name) {
  std::string turned = name;
  for (char& c : turned) {
    if (c >= 'a' && c <= 'z') {
      c = static_cast<char>(c - 'a' + 'A');
    } else if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c - 'A' + 'a');
    }
  }
  return turned;
}

// Whether the folder plainly tells letter case apart: the source under its name with the
// case turned round is no file at all. There, the target exists with exactly its bytes.
bool TellsCaseApart(SystemCalls& calls, int folder, const std::string& source_name) {
  const std::string turned = OtherCase(source_name);
  if (turned == source_name) return false;  // no letter to tell by
  struct stat status {};
  return calls.Fstatat(folder, turned.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 &&
         errno == ENOENT;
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
      calls.Fstatat(folder.get(), target.name.c_str(), &to_status, AT_SYMLINK_NOFOLLOW) == 0) {
    if (!MaySpellTheSameFile(from_status, to_status)) return taken;
    // A copy of the source (`cp -p`, a restored backup) has its kind, size and time too:
    // one more look, not a read of the whole folder for each, where letter case counts.
    if (TellsCaseApart(calls, folder.get(), source.name)) return taken;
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
