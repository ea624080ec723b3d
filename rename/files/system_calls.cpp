/*
 * Forwards file operations to the kernel, for the most part one call each, with the result and
 * errno left for the caller to read. Opening and locking repeat themselves when a signal
 * interrupts them; the other plain forwards do not. Reading a folder and writing a whole buffer
 * take several calls, so they return the error as a value instead of through errno.
 */
#include "rename/files/system_calls.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vellicor {

// The caller picks its fallback by errno (EINVAL or ENOSYS), so nothing may change it on the way
// back.
int SystemCalls::Renameat2(int old_dir, const char* old_name, int new_dir, const char* new_name,
                           unsigned flags) {
  return ::renameat2(old_dir, old_name, new_dir, new_name, flags);
}

int SystemCalls::Renameat(int old_dir, const char* old_name, int new_dir, const char* new_name) {
  return ::renameat(old_dir, old_name, new_dir, new_name);
}

int SystemCalls::Linkat(int old_dir, const char* old_name, int new_dir, const char* new_name,
                        int flags) {
  return ::linkat(old_dir, old_name, new_dir, new_name, flags);
}

int SystemCalls::Unlinkat(int dir, const char* name, int flags) {
  return ::unlinkat(dir, name, flags);
}

int SystemCalls::Openat(int dir, const char* name, int flags, mode_t mode) {
  int fd;
  do {
    fd = ::openat(dir, name, flags, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

int SystemCalls::Mkdirat(int dir, const char* name, mode_t mode) {
  return ::mkdirat(dir, name, mode);
}

// Not repeated on EINTR: Linux has released the descriptor by then, and a second close could hit
// one that another thread has just been given.
int SystemCalls::Close(int fd) { return ::close(fd); }

// May return fewer bytes than asked for, or fail with EINTR; the caller has to loop.
ssize_t SystemCalls::Read(int fd, void* into, size_t size) { return ::read(fd, into, size); }

ssize_t SystemCalls::Pread(int fd, void* into, size_t size, off_t offset) {
  return ::pread(fd, into, size, offset);
}

ssize_t SystemCalls::Write(int fd, const void* from, size_t size) {
  return ::write(fd, from, size);
}

ssize_t SystemCalls::Pwrite(int fd, const void* from, size_t size, off_t offset) {
  return ::pwrite(fd, from, size, offset);
}

int SystemCalls::InodeGeneration(int fd, unsigned* generation) {
  // The request says a long, and FUSE copies out that many bytes; ext4 and the others write
  // an int at its start.
  long value = 0;
  if (::ioctl(fd, FS_IOC_GETVERSION, &value) != 0) return -1;
  // Takes only the first bytes, 4 of 8 where long has 64 bits. After a failed request the caller's
  // variable is left untouched.
  std::memcpy(generation, &value, sizeof *generation);
  return 0;
}

int SystemCalls::Fstat(int fd, struct stat* status) { return ::fstat(fd, status); }

int SystemCalls::Statfs(const char* path, struct statfs* status) { return ::statfs(path, status); }

int SystemCalls::Statx(int dir, const char* name, int flags, unsigned mask, struct statx* status) {
  return ::statx(dir, name, flags, mask, status);
}

int SystemCalls::Fstatat(int dir, const char* name, struct stat* status, int flags) {
  return ::fstatat(dir, name, status, flags);
}

int SystemCalls::Fchmod(int fd, mode_t mode) { return ::fchmod(fd, mode); }

int SystemCalls::Fchown(int fd, uid_t owner, gid_t group) { return ::fchown(fd, owner, group); }

int SystemCalls::Futimens(int fd, const struct timespec times[2]) { return ::futimens(fd, times); }

int SystemCalls::Fsync(int fd) { return ::fsync(fd); }

int SystemCalls::Ftruncate(int fd, off_t length) { return ::ftruncate(fd, length); }

int SystemCalls::Flock(int fd, int operation) {
  int result;
  do {
    // With LOCK_NB a lock held elsewhere fails with EWOULDBLOCK, which ends the loop at once.
    result = ::flock(fd, operation);
  } while (result != 0 && errno == EINTR);
  return result;
}

namespace {

EntryType TypeOf(const dirent& entry) {
#ifdef _DIRENT_HAVE_D_TYPE
  switch (entry.d_type) {
    case DT_REG: return EntryType::kFile;
    case DT_DIR: return EntryType::kFolder;
    case DT_LNK: return EntryType::kLink;
    // Some file systems do not fill in the type; this stays apart from kOther, which means a known
    // type such as a socket or a device.
    case DT_UNKNOWN: return EntryType::kUnknown;
    default: return EntryType::kOther;
  }
#else
  return EntryType::kUnknown;
#endif
}

}  // namespace

// Opening "." afresh gives a read position of its own, so each call lists from the start and
// leaves that of `dir` alone.
Result<std::vector<DirectoryEntry>, SystemError> SystemCalls::ReadFolder(int dir) {
  // fdopendir takes the descriptor it is given, so it gets its own.
  const int own = ::openat(dir, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (own < 0) return SystemError{errno};
  DIR* folder = ::fdopendir(own);
  if (folder == nullptr) {
    // Saved first, since close may overwrite errno.
    const int err = errno;
    ::close(own);
    return SystemError{err};
  }
  std::vector<DirectoryEntry> entries;
  int err = 0;
  for (;;) {
    // A null from readdir means either the end or an error, and only errno tells which. It is
    // cleared before each call because the work on the previous entry may have set it.
    errno = 0;
    const dirent* entry = ::readdir(folder);
    if (entry == nullptr) {
      err = errno;
      break;
    }
    if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
    entries.push_back(DirectoryEntry{entry->d_name, TypeOf(*entry)});
  }
  ::closedir(folder);
  // An error part-way drops the names read so far, so a partial list is never taken for the whole
  // folder.
  if (err != 0) return SystemError{err};
  return entries;
}

SystemCalls& RealSystemCalls() {
  static SystemCalls calls;
  return calls;
}

Status WriteAll(SystemCalls& calls, int fd, const void* data, size_t size) {
  const auto* bytes = static_cast<const char*>(data);
  // A short write goes on where it stopped: if 4 of 10 bytes are taken, the next call offers the 6
  // from offset 4. A size of zero succeeds without any call.
  while (size > 0) {
    const ssize_t wrote = calls.Write(fd, bytes, size);
    if (wrote < 0) {
      if (errno == EINTR) continue;
      return SystemError{errno};
    }
    // Without this, a write that takes nothing would be repeated for ever.
    if (wrote == 0) return SystemError{ENOSPC};
    bytes += wrote;
    size -= static_cast<size_t>(wrote);
  }
  return {};
}

}  // namespace vellicor
