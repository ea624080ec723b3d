#include "rename/files/cross_device_move.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>

#include "rename/files/move_path.h"
#include "rename/files/no_replace_rename.h"
#include "rename/files/owned_fd.h"

namespace vellicor {

namespace {

// The file to be moved: a name in a folder, or a whole path in the working folder.
struct MoveSource {
  int folder;
  const char* name;
};

bool SameFileUnchanged(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
         a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// A file system that cannot hold a mode or a time (FAT refuses some modes)
// still takes the file, as it would take a new one.
bool AttributeUnsupported(int err) { return err == EPERM || err == EOPNOTSUPP || err == ENOSYS; }

// Copies the bytes, the owner where allowed, the mode and the times, and
// makes the copy durable before it gets a name.
Status FillCopy(SystemCalls& calls, int source, const struct stat& status, int copy) {
  std::array<char, 1 << 16> buffer;
  for (;;) {
    const ssize_t got = calls.Read(source, buffer.data(), buffer.size());
    if (got < 0) {
      if (errno == EINTR) continue;
      return LastSystemError();
    }
    if (got == 0) break;
    if (Status wrote = WriteAll(calls, copy, buffer.data(), static_cast<size_t>(got)); !wrote) {
      return wrote;
    }
  }
  // Only root may give a file away; anyone else keeps the copy as their own.
  (void)calls.Fchown(copy, status.st_uid, status.st_gid);
  if (calls.Fchmod(copy, status.st_mode & 07777) != 0 && !AttributeUnsupported(errno)) {
    return LastSystemError();
  }
  const struct timespec times[2] = {status.st_atim, status.st_mtim};
  if (calls.Futimens(copy, times) != 0 && !AttributeUnsupported(errno)) return LastSystemError();
  if (calls.Fsync(copy) != 0) return LastSystemError();
  return {};
}

bool TemporaryFilesUnsupported(int err) {
  // Kernels and file systems without O_TMPFILE answer in one of these ways.
  return err == EOPNOTSUPP || err == EISDIR || err == EINVAL || err == ENOSYS;
}

// Gives the unnamed copy its name; linkat refuses an existing name.
Status PublishUnnamed(SystemCalls& calls, int copy, int folder, const char* name) {
  char self[64];
  std::snprintf(self, sizeof self, "/proc/self/fd/%d", copy);
  if (calls.Linkat(AT_FDCWD, self, folder, name, AT_SYMLINK_FOLLOW) == 0) return {};
  if (errno != ENOENT) return LastSystemError();
  // No /proc: linking the descriptor itself needs more rights, but may work.
  if (calls.Linkat(copy, "", folder, name, AT_EMPTY_PATH) == 0) return {};
  return LastSystemError();
}

// Removes the published copy, but only while the name still holds it. Every descriptor of a
// file is closed before its name goes: on FUSE an open file unlinked becomes a hidden stand-in
// that stays until the daemon hears of the close, after our process may be gone.
void RemoveOurCopy(SystemCalls& calls, const struct stat& ours, int folder, const char* name) {
  struct stat there {};
  if (calls.Fstatat(folder, name, &there, AT_SYMLINK_NOFOLLOW) != 0) return;
  if (ours.st_dev == there.st_dev && ours.st_ino == there.st_ino) {
    // Cleanup after a failure that is reported: a copy left behind is only a spare file.
    (void)calls.Unlinkat(folder, name, 0);
  }
}

bool DirectorySyncUnsupported(int err) { return err == EINVAL || err == ENOSYS || err == EROFS; }

// The copy has its name: make that durable, make sure the source is still
// the file that was copied, and only then remove it.
Status RemoveSource(SystemCalls& calls, const MoveSource& from, const struct stat& status,
                    const struct stat& copy, int folder, const char* name) {
  if (calls.Fsync(folder) != 0 && !DirectorySyncUnsupported(errno)) {
    const Status failed = LastSystemError();
    RemoveOurCopy(calls, copy, folder, name);
    return failed;
  }
  const Status removed = [&]() -> Status {
    struct stat now {};
    if (calls.Fstatat(from.folder, from.name, &now, AT_SYMLINK_NOFOLLOW) != 0) {
      return LastSystemError();
    }
    if (!SameFileUnchanged(now, status)) return SystemError{EBUSY};
    if (calls.Unlinkat(from.folder, from.name, 0) != 0) return LastSystemError();
    return {};
  }();
  if (!removed) RemoveOurCopy(calls, copy, folder, name);
  return removed;
}

// Where the file system has no unnamed files: a hidden temporary beside the
// target, renamed to the target name without replacing.
// Fills the copy and closes it, giving what identifies it.
Status FillAndClose(SystemCalls& calls, int source, const struct stat& status, OwnedFd copy,
                    struct stat& copy_status) {
  Status filled = FillCopy(calls, source, status, copy.get());
  if (calls.Fstat(copy.get(), &copy_status) != 0 && filled) filled = LastSystemError();
  if (calls.Close(copy.release()) != 0 && filled) filled = LastSystemError();
  return filled;
}

Status MoveThroughNamedTemporary(SystemCalls& calls, const MoveSource& from, OwnedFd source,
                                 const struct stat& status, int folder, const char* name) {
  const std::string temporary = TemporaryNameFor(name);
  OwnedFd copy(calls, calls.Openat(folder, temporary.c_str(),
                                   O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
  if (!copy.valid()) return LastSystemError();

  struct stat copy_status {};
  Status filled = FillAndClose(calls, source.get(), status, std::move(copy), copy_status);
  if (filled) filled = RenameWithoutReplacing(calls, folder, temporary.c_str(), folder, name);
  if (!filled) {
    RemoveOurCopy(calls, copy_status, folder, temporary.c_str());
    return filled;
  }
  (void)calls.Close(source.release());  // only read from: a failed close changes nothing
  return RemoveSource(calls, from, status, copy_status, folder, name);
}

}  // namespace

Status MoveAcrossFileSystems(SystemCalls& calls, int from_dir, const char* from_name, int to_dir,
                             const char* to_name) {
  const MoveSource from{from_dir, from_name};
  // Only a regular file is copied; a symbolic link, a folder or a device
  // cannot be moved onto another file system.
  OwnedFd source(calls, calls.Openat(from_dir, from_name,
                                     O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0));
  if (!source.valid()) return errno == ELOOP ? SystemError{EXDEV} : LastSystemError();
  struct stat status {};
  if (calls.Fstat(source.get(), &status) != 0) return LastSystemError();
  if (!S_ISREG(status.st_mode)) return SystemError{EXDEV};

  // An unnamed file leaves nothing behind if the process dies half-way.
  OwnedFd copy(calls, calls.Openat(to_dir, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
  if (!copy.valid()) {
    if (!TemporaryFilesUnsupported(errno)) return LastSystemError();
    return MoveThroughNamedTemporary(calls, from, std::move(source), status, to_dir, to_name);
  }
  if (Status filled = FillCopy(calls, source.get(), status, copy.get()); !filled) return filled;
  struct stat copy_status {};
  if (calls.Fstat(copy.get(), &copy_status) != 0) return LastSystemError();
  if (Status published = PublishUnnamed(calls, copy.get(), to_dir, to_name); !published) {
    return published;
  }
  // The copy is durable and the source's bytes read: a failed close changes nothing.
  (void)calls.Close(copy.release());
  (void)calls.Close(source.release());
  return RemoveSource(calls, from, status, copy_status, to_dir, to_name);
}

Status MoveAcrossFileSystems(SystemCalls& calls, const std::string& from, const std::string& to) {
  const MovePath target = SplitMovePath(to);
  if (target.name.empty() || target.name == "." || target.name == "..") {
    return SystemError{EISDIR};
  }
  OwnedFd folder(
      calls, calls.Openat(AT_FDCWD, target.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0));
  if (!folder.valid()) return LastSystemError();
  return MoveAcrossFileSystems(calls, AT_FDCWD, from.c_str(), folder.get(), target.name.c_str());
}

}  // namespace vellicor
