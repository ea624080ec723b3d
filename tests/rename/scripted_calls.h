// System calls for the move whose single steps a test can replace: to fail
// one of them, or to act as another program between two of them. A step
// without a script makes the real call.
#pragma once

#include <cerrno>
#include <functional>

#include "rename/files/system_calls.h"

namespace vellicor::testing {

// Sets errno and returns -1, the way a failing system call reports, so a script can end with
// "return Fail(EXDEV);". In a write script the int widens to the ssize_t result.
inline int Fail(int err) {
  errno = err;
  return -1;
}

// Each override tests its std::function member, which is empty until a test assigns it, and calls
// the base class when there is no script. The base call is qualified with SystemCalls:: because an
// unqualified one would be dispatched back to the override and never end. A script that wants the
// usual outcome goes through real() for the same reason: calling this object's own Renameat from
// the renameat script would run the script again.
class ScriptedCalls : public SystemCalls {
 public:
  std::function<int(int, const char*, int, const char*, unsigned)> renameat2;
  std::function<int(int, const char*, int, const char*)> renameat;
  std::function<int(int, const char*, int, const char*, int)> linkat;
  std::function<int(int, const char*, int)> unlinkat;
  std::function<int(int, const char*, int, mode_t)> openat;
  std::function<ssize_t(int, const void*, size_t)> write;
  std::function<int(int)> fsync;
  std::function<int(int, mode_t)> fchmod;
  std::function<int(int, int)> flock;
  std::function<int(int, const char*, struct stat*, int)> fstatat;
  // The order differs from fstatat: here the flags and the mask come before the result structure.
  // The word struct is required, since the function of the same name hides the type.
  std::function<int(int, const char*, int, unsigned, struct statx*)> statx;
  std::function<int(int, unsigned*)> inode_generation;

  int Renameat2(int old_dir, const char* old_name, int new_dir, const char* new_name,
                unsigned flags) override {
    return renameat2 ? renameat2(old_dir, old_name, new_dir, new_name, flags)
                     : SystemCalls::Renameat2(old_dir, old_name, new_dir, new_name, flags);
  }
  int Renameat(int old_dir, const char* old_name, int new_dir, const char* new_name) override {
    return renameat ? renameat(old_dir, old_name, new_dir, new_name)
                    : SystemCalls::Renameat(old_dir, old_name, new_dir, new_name);
  }
  int Linkat(int old_dir, const char* old_name, int new_dir, const char* new_name,
             int flags) override {
    return linkat ? linkat(old_dir, old_name, new_dir, new_name, flags)
                  : SystemCalls::Linkat(old_dir, old_name, new_dir, new_name, flags);
  }
  int Unlinkat(int dir, const char* name, int flags) override {
    return unlinkat ? unlinkat(dir, name, flags) : SystemCalls::Unlinkat(dir, name, flags);
  }
  int Openat(int dir, const char* name, int flags, mode_t mode) override {
    return openat ? openat(dir, name, flags, mode) : SystemCalls::Openat(dir, name, flags, mode);
  }
  // A script's result goes back unchanged, so one that returns fewer than size bytes plays a
  // partial write, and one that returns Fail(ENOSPC) a full disk.
  ssize_t Write(int fd, const void* from, size_t size) override {
    return write ? write(fd, from, size) : SystemCalls::Write(fd, from, size);
  }
  int Fsync(int fd) override { return fsync ? fsync(fd) : SystemCalls::Fsync(fd); }
  int Fchmod(int fd, mode_t mode) override {
    return fchmod ? fchmod(fd, mode) : SystemCalls::Fchmod(fd, mode);
  }
  int Statx(int dir, const char* name, int flags, unsigned mask, struct statx* status) override {
    return statx ? statx(dir, name, flags, mask, status)
                 : SystemCalls::Statx(dir, name, flags, mask, status);
  }
  int InodeGeneration(int fd, unsigned* generation) override {
    return inode_generation ? inode_generation(fd, generation)
                            : SystemCalls::InodeGeneration(fd, generation);
  }
  int Fstatat(int dir, const char* name, struct stat* status, int flags) override {
    return fstatat ? fstatat(dir, name, status, flags)
                   : SystemCalls::Fstatat(dir, name, status, flags);
  }
  int Flock(int fd, int operation) override {
    return flock ? flock(fd, operation) : SystemCalls::Flock(fd, operation);
  }

  // The real calls, for scripts that act and then go on as usual.
  SystemCalls& real() { return RealSystemCalls(); }
};

}  // namespace vellicor::testing
