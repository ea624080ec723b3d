#include "rename/files/posix_file_services.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace vellicor {

namespace {

// Non-blocking so that a FIFO or a device that slipped past the stat check
// cannot hang the window; no controlling terminal is ever acquired.
constexpr int kFileOpenFlags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;

IoFault Fault(IoCondition condition, int err) { return IoFault{condition, err}; }

// Errors that any step can meet, told by condition rather than by number.
IoFault CommonFault(int err) {
  switch (err) {
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
    case EILSEQ: return Fault(IoCondition::kFolderMissing, err);
    case EMFILE:
    case ENFILE: return Fault(IoCondition::kTooManyOpenFiles, err);
    case EACCES:
    case EPERM:
    case EROFS: return Fault(IoCondition::kAccessDenied, err);
    default: return Fault(IoCondition::kOther, err);
  }
}

// The folder of a path: "." for a bare name, "/" for "/name".
std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return path.substr(0, slash == 0 ? 1 : slash);
}

// ENOENT cannot tell a missing file from a missing folder. The folder is
// looked at only once a call has failed, so that reading a title costs no
// more system calls than it needs.
IoFault PathFault(const std::string& path, int err) {
  if (err != ENOENT) return CommonFault(err);
  struct stat folder {};
  if (::stat(FolderOf(path).c_str(), &folder) != 0 || !S_ISDIR(folder.st_mode)) {
    return Fault(IoCondition::kFolderMissing, err);
  }
  return Fault(IoCondition::kFileMissing, err);
}

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  int release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  int fd_;
};

int OpenRetrying(int dirfd, const char* name, int flags) {
  int fd;
  do {
    fd = ::openat(dirfd, name, flags);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

}  // namespace

std::variant<FileServices::Handle, IoFault> PosixFileServices::OpenForReading(
    const std::string& path) {
  // Only regular files are opened: opening a device can have side effects.
  struct stat before {};
  if (::stat(path.c_str(), &before) != 0) return PathFault(path, errno);
  if (!S_ISREG(before.st_mode)) return Fault(IoCondition::kAccessDenied, EACCES);

  Descriptor file(OpenRetrying(AT_FDCWD, path.c_str(), kFileOpenFlags));
  if (file.get() < 0) return PathFault(path, errno);

  struct stat opened {};
  if (::fstat(file.get(), &opened) != 0) return CommonFault(errno);
  if (!S_ISREG(opened.st_mode) || opened.st_dev != before.st_dev ||
      opened.st_ino != before.st_ino) {
    return Fault(IoCondition::kAccessDenied, EACCES);
  }
  return file.release();
}

std::variant<std::size_t, IoFault> PosixFileServices::ReadAt(Handle file, std::span<std::byte> into,
                                                             std::uint64_t offset) {
  std::size_t done = 0;
  while (done < into.size()) {
    const ssize_t got =
        ::pread(file, into.data() + done, into.size() - done, static_cast<off_t>(offset + done));
    if (got < 0) {
      if (errno == EINTR) continue;
      return CommonFault(errno);
    }
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return done;
}

std::variant<std::monostate, IoFault> PosixFileServices::Close(Handle file) {
  // On Linux the descriptor is released even when close reports EINTR.
  if (::close(file) != 0 && errno != EINTR) return CommonFault(errno);
  return std::monostate{};
}

PosixFileServices& SystemFileServices() {
  static PosixFileServices services;
  return services;
}

}  // namespace vellicor
