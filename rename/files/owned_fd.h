// The one owner of a descriptor: opened through SystemCalls and closed through them on every
// path.
#pragma once

#include "rename/files/system_calls.h"

namespace vellicor {

class OwnedFd {
 public:
  OwnedFd(SystemCalls& calls, int fd) : calls_(calls), fd_(fd) {}
  OwnedFd(const OwnedFd&) = delete;
  OwnedFd& operator=(const OwnedFd&) = delete;
  OwnedFd(OwnedFd&& other) noexcept : calls_(other.calls_), fd_(other.release()) {}
  OwnedFd& operator=(OwnedFd&&) = delete;
  ~OwnedFd() {
    // The descriptor is released whatever close says; what was written was synced before.
    if (fd_ >= 0) (void)calls_.Close(fd_);
  }
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Hands the descriptor on: it is no longer closed here.
  int release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  SystemCalls& calls_;
  int fd_;
};

}  // namespace vellicor
