#include "rename/files/posix_file_services.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "rename/files/move_path.h"
#include "rename/files/owned_fd.h"
#include "rename/files/system_calls.h"

namespace vellicor {

namespace {

// Non-blocking so that a FIFO or a device that slipped past the stat check
// cannot hang the window; no controlling terminal is ever acquired.
constexpr int kFileOpenFlags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;

IoFault Fault(IoCondition condition, int err) { return IoFault{condition, SystemError{err}}; }

// The folder of a path: "." for a bare name, "/" for "/name".
std::string FolderOf(const std::string& path) {
  return std::string(SplitMovePathView(path).folder);
}

// ENOENT cannot tell a missing file from a missing folder. The folder is
// looked at only once a call has failed, so that reading a title costs no
// more system calls than it needs.
IoFault PathFault(const std::string& path, int err) {
  if (err != ENOENT) return FaultOf(err);
  struct stat folder {};
  if (::stat(FolderOf(path).c_str(), &folder) != 0 || !S_ISDIR(folder.st_mode)) {
    return Fault(IoCondition::kFolderMissing, err);
  }
  return Fault(IoCondition::kFileMissing, err);
}

int OpenRetrying(int dirfd, const char* name, int flags) {
  int fd;
  do {
    fd = ::openat(dirfd, name, flags);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

FileServices::EntryStatus StatusOf(const struct stat& status) {
  return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
          static_cast<std::int64_t>(status.st_size), status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
}

}  // namespace

Result<FileServices::OpenedFolder, SystemError> PosixFileServices::OpenFolder(
    const std::string& path) {
  if (path.find('\0') != std::string::npos) return SystemError{EINVAL};
  // Readable where it may be, so that a change of letter case can read the folder's names and
  // a copy from another file system can sync it; a folder one may only search still takes moves.
  int fd = calls_.Openat(AT_FDCWD, path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (fd < 0 && errno == EACCES) {
    fd = calls_.Openat(AT_FDCWD, path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC, 0);
  }
  OwnedFd folder(calls_, fd);
  if (!folder.valid()) return LastSystemError();
  struct stat status {};
  if (calls_.Fstat(folder.get(), &status) != 0) return LastSystemError();
  return OpenedFolder{folder.release(), StatusOf(status)};
}

Result<FileServices::EntryStatus, SystemError> PosixFileServices::StatusIn(
    Handle folder, const std::string& name) {
  struct stat status {};
  if (name.find('\0') != std::string::npos) return SystemError{EINVAL};
  if (calls_.Fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
    return LastSystemError();
  }
  return StatusOf(status);
}

Result<FileServices::Handle, IoFault> PosixFileServices::OpenForReading(const std::string& path) {
  // Only regular files are opened: opening a device can have side effects.
  struct stat before {};
  if (::stat(path.c_str(), &before) != 0) return PathFault(path, errno);
  if (!S_ISREG(before.st_mode)) return Fault(IoCondition::kAccessDenied, EACCES);

  OwnedFd file(calls_, OpenRetrying(AT_FDCWD, path.c_str(), kFileOpenFlags));
  if (file.get() < 0) return PathFault(path, errno);

  struct stat opened {};
  if (::fstat(file.get(), &opened) != 0) return FaultOf(errno);
  if (!S_ISREG(opened.st_mode) || opened.st_dev != before.st_dev ||
      opened.st_ino != before.st_ino) {
    return Fault(IoCondition::kAccessDenied, EACCES);
  }
  return file.release();
}

Result<std::size_t, IoFault> PosixFileServices::ReadAt(Handle file, std::span<std::byte> into,
                                                       std::uint64_t offset) {
  std::size_t done = 0;
  while (done < into.size()) {
    const ssize_t got =
        ::pread(file, into.data() + done, into.size() - done, static_cast<off_t>(offset + done));
    if (got < 0) {
      if (errno == EINTR) continue;
      return FaultOf(errno);
    }
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return done;
}

Result<void, IoFault> PosixFileServices::Close(Handle file) {
  // Before the descriptor is free to be given to another folder.
  known_.Forget(file);
  // On Linux the descriptor is released even when close reports EINTR.
  if (::close(file) != 0 && errno != EINTR) return FaultOf(errno);
  return {};
}

PosixFileServices& SystemFileServices() {
  static PosixFileServices services(RealSystemCalls());
  return services;
}

}  // namespace vellicor
