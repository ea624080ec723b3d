// The POSIX calls that the move and the run journal make, behind one
// interface so that tests can make any single call fail, or let another
// program act between two calls.
// Each method behaves like the call of the same name: -1 and errno on failure.
// (This is the one place where failures are numbers: above it, they are Results.) Every
// result is looked at: a call dropped on purpose is cast to void with the reason.
#pragma once

#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/types.h>
#include <time.h>

#include <cerrno>
#include <string>
#include <vector>

#include "rename/base/result.h"

namespace vellicor {

// An entry's type as the folder read tells it, without a stat. A link is not followed, and
// some file systems tell nothing (kUnknown): for both, only a stat says what the entry is.
enum class EntryType { kFile, kFolder, kLink, kOther, kUnknown };

struct DirectoryEntry {
  std::string name;
  EntryType type = EntryType::kUnknown;
};

class SystemCalls {
 public:
  virtual ~SystemCalls() = default;

  [[nodiscard]] virtual int Renameat2(int old_dir, const char* old_name, int new_dir,
                                      const char* new_name, unsigned flags);
  [[nodiscard]] virtual int Renameat(int old_dir, const char* old_name, int new_dir,
                                     const char* new_name);
  [[nodiscard]] virtual int Linkat(int old_dir, const char* old_name, int new_dir,
                                   const char* new_name, int flags);
  [[nodiscard]] virtual int Unlinkat(int dir, const char* name, int flags);
  [[nodiscard]] virtual int Openat(int dir, const char* name, int flags, mode_t mode);
  [[nodiscard]] virtual int Mkdirat(int dir, const char* name, mode_t mode);
  [[nodiscard]] virtual int Close(int fd);
  [[nodiscard]] virtual ssize_t Read(int fd, void* into, size_t size);
  [[nodiscard]] virtual ssize_t Pread(int fd, void* into, size_t size, off_t offset);
  [[nodiscard]] virtual ssize_t Write(int fd, const void* from, size_t size);
  [[nodiscard]] virtual ssize_t Pwrite(int fd, const void* from, size_t size, off_t offset);
  [[nodiscard]] virtual int Fstat(int fd, struct stat* status);
  [[nodiscard]] virtual int Fstatat(int dir, const char* name, struct stat* status, int flags);
  [[nodiscard]] virtual int Statfs(const char* path, struct statfs* status);
  // fstatat with what it cannot tell: the birth time, where the file system keeps one.
  [[nodiscard]] virtual int Statx(int dir, const char* name, int flags, unsigned mask,
                                  struct statx* status);
  // ioctl FS_IOC_GETVERSION: the inode's generation, where the file system keeps one (ext4,
  // btrfs, xfs), which a new file in a freed inode has anew.
  [[nodiscard]] virtual int InodeGeneration(int fd, unsigned* generation);
  [[nodiscard]] virtual int Fchmod(int fd, mode_t mode);
  [[nodiscard]] virtual int Fchown(int fd, uid_t owner, gid_t group);
  [[nodiscard]] virtual int Futimens(int fd, const struct timespec times[2]);
  [[nodiscard]] virtual int Fsync(int fd);
  [[nodiscard]] virtual int Ftruncate(int fd, off_t length);
  [[nodiscard]] virtual int Flock(int fd, int operation);
  // The entries of an open folder, names byte for byte, without "." and "..".
  [[nodiscard]] virtual Result<std::vector<DirectoryEntry>, SystemError> ReadFolder(int dir);
};

// What the call that just failed left in errno: where a failure leaves this layer.
inline SystemError LastSystemError() { return SystemError{errno}; }

// The real calls, for the program and for tests with real files.
SystemCalls& RealSystemCalls();

// Writes all of the bytes, however many calls that takes; ENOSPC when the disk
// takes some of them and then none.
Status WriteAll(SystemCalls& calls, int fd, const void* data, size_t size);

}  // namespace vellicor
