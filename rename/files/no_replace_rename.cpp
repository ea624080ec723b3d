#include "rename/files/no_replace_rename.h"

#include <fcntl.h>
#include <stdio.h>

#include <cerrno>
#include <optional>

#include "rename/files/owned_fd.h"

namespace vellicor {

namespace {

bool SameEntry(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// link + unlink: the kernel refuses an existing new name just as the flag
// does. Nothing when the file system has no hard links, so the caller tries
// the next way.
std::optional<Status> LinkThenUnlink(SystemCalls& calls, int old_dir, const char* old_name,
                                     int new_dir, const char* new_name) {
  if (calls.Linkat(old_dir, old_name, new_dir, new_name, 0) != 0) {
    if (errno == EPERM || errno == EOPNOTSUPP || errno == ENOSYS || errno == EMLINK) {
      return std::nullopt;
    }
    return LastSystemError();
  }
  if (calls.Unlinkat(old_dir, old_name, 0) != 0) {
    const Status failed = LastSystemError();
    // The new name is ours: the link could not have been made over anything. Should it stay,
    // the file has two names and the failure is told.
    (void)calls.Unlinkat(new_dir, new_name, 0);
    return failed;
  }
  return Status();
}

// The last resort: claim the new name with an exclusive create, then rename
// over that placeholder, which is the only thing our rename may replace.
// A placeholder that cannot be removed after a failure stays: the failure is told.
Status RenameOverPlaceholder(SystemCalls& calls, int old_dir, const char* old_name, int new_dir,
                             const char* new_name) {
  struct stat source {};
  if (calls.Fstatat(old_dir, old_name, &source, AT_SYMLINK_NOFOLLOW) != 0) return LastSystemError();

  // A folder can only be renamed over an empty folder, a file only over a file.
  const bool folder = S_ISDIR(source.st_mode);
  struct stat placeholder {};
  if (folder) {
    if (calls.Mkdirat(new_dir, new_name, 0700) != 0) return LastSystemError();
    if (calls.Fstatat(new_dir, new_name, &placeholder, AT_SYMLINK_NOFOLLOW) != 0) {
      const Status failed = LastSystemError();
      (void)calls.Unlinkat(new_dir, new_name, AT_REMOVEDIR);
      return failed;
    }
  } else {
    // Closed before anything replaces or removes it: on FUSE a file still open when its name
    // goes becomes a hidden stand-in that lingers until the daemon hears of the close.
    Status failed;
    {
      const OwnedFd created(
          calls, calls.Openat(new_dir, new_name,
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
      if (!created.valid()) return LastSystemError();
      if (calls.Fstat(created.get(), &placeholder) != 0) failed = LastSystemError();
    }
    if (!failed) {
      (void)calls.Unlinkat(new_dir, new_name, 0);
      return failed;
    }
  }

  // Rename only over our own placeholder: if another program has removed it
  // or put something in its place, the name is taken and nothing is ours.
  struct stat now {};
  if (calls.Fstatat(new_dir, new_name, &now, AT_SYMLINK_NOFOLLOW) != 0 ||
      !SameEntry(now, placeholder)) {
    return SystemError{EEXIST};
  }
  if (calls.Renameat(old_dir, old_name, new_dir, new_name) == 0) return {};
  const Status failed = LastSystemError();
  if (calls.Fstatat(new_dir, new_name, &now, AT_SYMLINK_NOFOLLOW) == 0 &&
      SameEntry(now, placeholder)) {
    (void)calls.Unlinkat(new_dir, new_name, folder ? AT_REMOVEDIR : 0);
  }
  return failed;
}

}  // namespace

Status RenameWithoutReplacing(SystemCalls& calls, int old_dir, const char* old_name, int new_dir,
                              const char* new_name) {
  if (calls.Renameat2(old_dir, old_name, new_dir, new_name, RENAME_NOREPLACE) == 0) return {};
  // EINVAL also means "flag not supported" (FUSE without it, NFS), ENOSYS a
  // kernel without the call: try the other ways and report what they say.
  if (errno != EINVAL && errno != ENOSYS) return SystemError{errno};
  if (auto linked = LinkThenUnlink(calls, old_dir, old_name, new_dir, new_name)) return *linked;
  return RenameOverPlaceholder(calls, old_dir, old_name, new_dir, new_name);
}

}  // namespace vellicor
