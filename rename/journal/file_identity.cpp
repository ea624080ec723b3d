#include "rename/journal/file_identity.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cerrno>
#include <cstring>
#include <string_view>

#include "rename/files/move_path.h"
#include "rename/files/owned_fd.h"
#include "rename/journal/generation_keepers.h"
#include "rename/journal/journal_checksum.h"

namespace vellicor {

namespace {

constexpr std::int64_t kCoarsestTimeStep = 2;  // seconds, as FAT keeps them
constexpr std::int64_t kNanosecondsPerSecond = 1'000'000'000;

bool CloseInTime(Timestamp a, Timestamp b) {
  // Recorded times come from a file and may be anything: no overflow.
  std::int64_t seconds = 0;
  if (__builtin_sub_overflow(a.seconds, b.seconds, &seconds)) return false;
  if (seconds > kCoarsestTimeStep || seconds < -kCoarsestTimeStep) return false;
  const std::int64_t difference = seconds * kNanosecondsPerSecond + (a.nanoseconds - b.nanoseconds);
  return difference <= kCoarsestTimeStep * kNanosecondsPerSecond &&
         difference >= -kCoarsestTimeStep * kNanosecondsPerSecond;
}

// Where the file system keeps no birth time, its inode generation tells a new file in a freed
// inode apart (ext4 with small inodes): asked of the regular file itself, opened without
// following a link or waiting, and only once fstat says it is the file examined.
std::optional<std::uint32_t> GenerationOf(SystemCalls& calls, int folder_fd, const char* name,
                                          const FileIdentity& identity) {
  const OwnedFd file(
      calls,
      calls.Openat(folder_fd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0));
  struct stat status {};
  unsigned generation = 0;
  if (!file.valid() || calls.Fstat(file.get(), &status) != 0 ||
      static_cast<std::uint64_t>(status.st_dev) != identity.device ||
      static_cast<std::uint64_t>(status.st_ino) != identity.inode ||
      calls.InodeGeneration(file.get(), &generation) != 0) {
    return std::nullopt;
  }
  return generation;
}

std::optional<FileIdentity> ExamineAt(SystemCalls& calls, int folder_fd, const char* name) {
  struct statx found {};
  FileIdentity identity;
  bool regular = false;
  if (calls.Statx(folder_fd, name, AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS | STATX_BTIME, &found) ==
      0) {
    identity = {static_cast<std::uint64_t>(makedev(found.stx_dev_major, found.stx_dev_minor)),
                found.stx_ino,
                static_cast<std::int64_t>(found.stx_size),
                {found.stx_mtime.tv_sec, found.stx_mtime.tv_nsec}};
    if ((found.stx_mask & STATX_BTIME) != 0) {
      identity.born = Timestamp{found.stx_btime.tv_sec, found.stx_btime.tv_nsec};
    }
    regular = S_ISREG(found.stx_mode);
  } else {
    if (errno != ENOSYS) return std::nullopt;
    // A kernel without statx: everything but the birth time.
    struct stat status {};
    if (calls.Fstatat(folder_fd, name, &status, AT_SYMLINK_NOFOLLOW) != 0) return std::nullopt;
    identity = {static_cast<std::uint64_t>(status.st_dev),
                static_cast<std::uint64_t>(status.st_ino),
                static_cast<std::int64_t>(status.st_size),
                {status.st_mtim.tv_sec, status.st_mtim.tv_nsec}};
    regular = S_ISREG(status.st_mode);
  }
  if (regular && !identity.born && KeepsInodeGenerations(calls, identity.device)) {
    identity.generation = GenerationOf(calls, folder_fd, name, identity);
  }
  return identity;
}

}  // namespace

std::optional<FileIdentity> Examine(SystemCalls& calls, const std::string& path) {
  return ExamineAt(calls, AT_FDCWD, path.c_str());
}

std::optional<FileIdentity> ExamineIn(SystemCalls& calls, int folder_fd, const std::string& name) {
  return ExamineAt(calls, folder_fd, name.c_str());
}

FolderExaminer::~FolderExaminer() {
  // An O_PATH descriptor: closing it can lose nothing.
  if (folder_fd_ >= 0) (void)calls_.Close(folder_fd_);
}

std::optional<FileIdentity> FolderExaminer::Examine(const std::string& path) {
  const auto slash = path.rfind('/');
  const char* name = path.c_str() + (slash == std::string::npos ? 0 : slash + 1);
  // A bare name, or a path that ends in a folder, is examined as it stands.
  if (slash == std::string::npos || *name == '\0' || std::strcmp(name, ".") == 0 ||
      std::strcmp(name, "..") == 0) {
    return vellicor::Examine(calls_, path);
  }
  const std::string_view folder = std::string_view(path).substr(0, slash == 0 ? 1 : slash);
  // A folder that cannot be opened is not tried again for each of its files.
  if (folder != folder_) {
    if (folder_fd_ >= 0) (void)calls_.Close(folder_fd_);
    folder_.assign(folder);
    folder_fd_ = calls_.Openat(AT_FDCWD, folder_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC, 0);
  }
  if (folder_fd_ < 0) return vellicor::Examine(calls_, path);
  return ExamineAt(calls_, folder_fd_, name);
}

std::optional<std::uint32_t> ContentChecksum(SystemCalls& calls, const std::string& path) {
  return ContentChecksumIn(calls, AT_FDCWD, path);
}

std::optional<std::uint32_t> ContentChecksumIn(SystemCalls& calls, int folder_fd,
                                               const std::string& name) {
  OwnedFd file(calls, calls.Openat(folder_fd, name.c_str(),
                                   O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0));
  struct stat status {};
  if (!file.valid() || calls.Fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
    return std::nullopt;
  }
  std::uint32_t crc = 0;
  char buffer[1 << 16];
  for (;;) {
    const ssize_t got = calls.Read(file.get(), buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      return std::nullopt;
    }
    if (got == 0) return crc;
    crc = Crc32(std::string_view(buffer, static_cast<std::size_t>(got)), crc);
  }
}

std::optional<TargetFolder> ExamineTargetFolder(SystemCalls& calls, const std::string& path) {
  constexpr decltype(statfs::f_type) kFuseMagic = 0x65735546;
  const std::string folder = SplitMovePath(path).folder;
  struct stat status {};
  struct statfs file_system {};
  if (calls.Fstatat(AT_FDCWD, folder.c_str(), &status, 0) != 0 ||
      calls.Statfs(folder.c_str(), &file_system) != 0) {
    return std::nullopt;
  }
  return TargetFolder{static_cast<std::uint64_t>(status.st_dev), file_system.f_type == kFuseMagic};
}

bool IsRecordedFile(SystemCalls& calls, const JournalEntry& entry, const std::string& path,
                    const FileIdentity& found) {
  return IsRecordedFileIn(calls, entry, AT_FDCWD, path, found);
}

bool IsRecordedFileIn(SystemCalls& calls, const JournalEntry& entry, int folder_fd,
                      const std::string& name, const FileIdentity& found) {
  if (!entry.identity) return false;
  const FileIdentity& recorded = *entry.identity;
  if (entry.checksum) {
    return LooksLikeRecordedFile(recorded, found) &&
           ContentChecksumIn(calls, folder_fd, name) == entry.checksum;
  }
  // A freed inode given to a new file of the same size and time still has another birth, or
  // another generation.
  if (recorded.born && found.born && *recorded.born != *found.born) return false;
  if (recorded.generation && found.generation && *recorded.generation != *found.generation) {
    return false;
  }
  return found.inode == recorded.inode && found.size == recorded.size &&
         found.modified == recorded.modified;
}

bool LooksLikeRecordedFile(const FileIdentity& recorded, const FileIdentity& found) {
  return found.size == recorded.size && CloseInTime(found.modified, recorded.modified);
}

}  // namespace vellicor
