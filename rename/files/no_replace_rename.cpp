#include "rename/files/no_replace_rename.h"

#include <fcntl.h>
#include <stdio.h>

#include <cerrno>

#include "rename/files/owned_fd.h"

namespace vellicor {

namespace {

bool SameEntry(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// link + unlink: the kernel refuses an existing new name just as the flag
// does. Returns -1 when the file system has no hard links, so the caller tries
// the next way.
int LinkThenUnlink(SystemCalls& calls, int old_dir, const char* old_name, int new_dir,
                   const char* new_name) {
  if (calls.Linkat(old_dir, old_name, new_dir, new_name, 0) != 0) {
    const int err = errno;
    if (err == EPERM || err == EOPNOTSUPP || err == ENOSYS || err == EMLINK) return -1;
    return err;
  }
  if (calls.Unlinkat(old_dir, old_name, 0) != 0) {
    // The new name is ours: the link could not have been made over anything.
    const int err = errno;
    calls.Unlinkat(new_dir, new_name, 0);
    return err;
  }
  return 0;
}

// The last resort: claim the new name with an exclusive create, then rename
// over that placeholder, which is the only thing our rename may replace.
int RenameOverPlaceholder(SystemCalls& calls, int old_dir, const char* old_name, int new_dir,
                          const char* new_name) {
  struct stat source {};
  if (calls.Fstatat(old_dir, old_name, &source, AT_SYMLINK_NOFOLLOW) != 0) return errno;

  // A folder can only be renamed over an empty folder, a file only over a file.
  const bool folder = S_ISDIR(source.st_mode);
  struct stat placeholder {};
  if (folder) {
    if (calls.Mkdirat(new_dir, new_name, 0700) != 0) return errno;
    if (calls.Fstatat(new_dir, new_name, &placeholder, AT_SYMLINK_NOFOLLOW) != 0) {
      const int err = errno;
      calls.Unlinkat(new_dir, new_name, AT_REMOVEDIR);
      return err;
    }
  } else {
    OwnedFd created(
        calls, calls.Openat(new_dir, new_name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                            0600));
    if (!created.valid()) return errno;
    if (calls.Fstat(created.get(), &placeholder) != 0) {
      const int err = errno;
      calls.Unlinkat(new_dir, new_name, 0);
      return err;
    }
  }

  // Rename only over our own placeholder: if another program has removed it
  // or put something in its place, the name is taken and nothing is ours.
  struct stat now {};
  if (calls.Fstatat(new_dir, new_name, &now, AT_SYMLINK_NOFOLLOW) != 0 ||
      !SameEntry(now, placeholder)) {
    return EEXIST;
  }
  if (calls.Renameat(old_dir, old_name, new_dir, new_name) == 0) return 0;
  const int err = errno;
  if (calls.Fstatat(new_dir, new_name, &now, AT_SYMLINK_NOFOLLOW) == 0 &&
      SameEntry(now, placeholder)) {
    calls.Unlinkat(new_dir, new_name, folder ? AT_REMOVEDIR : 0);
  }
  return err;
}

}  // namespace

Status RenameWithoutReplacing(SystemCalls& calls, int old_dir, const char* old_name, int new_dir,
                              const char* new_name) {
  if (calls.Renameat2(old_dir, old_name, new_dir, new_name, RENAME_NOREPLACE) == 0) return {};
  // EINVAL also means "flag not supported" (FUSE without it, NFS), ENOSYS a
  // kernel without the call: try the other ways and report what they say.
  if (errno != EINVAL && errno != ENOSYS) return SystemError{errno};
  const int linked = LinkThenUnlink(calls, old_dir, old_name, new_dir, new_name);
  if (linked >= 0) return StatusOf(linked);
  return StatusOf(RenameOverPlaceholder(calls, old_dir, old_name, new_dir, new_name));
}

}  // namespace vellicor
