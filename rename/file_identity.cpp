/*
 * Takes the identity of what a path names and compares it with a recorded one. On the recorded
 * device the two must be equal; elsewhere the size and a close modification time decide.
 */
#include "rename/file_identity.h"

#include <fcntl.h>

namespace vellicor {

namespace {

constexpr std::int64_t kCoarsestTimeStep = 2;  // seconds, as FAT keeps them
constexpr std::int64_t kNanosecondsPerSecond = 1'000'000'000;

bool CloseInTime(Timestamp a, Timestamp b) {
  // Recorded times come from a file and may be anything: no overflow.
  std::int64_t seconds = 0;
  if (__builtin_sub_overflow(a.seconds, b.seconds, &seconds)) return false;
  // This also bounds the multiplication below. With nanoseconds under one second, a larger gap in
  // whole seconds exceeds two seconds anyway.
  if (seconds > kCoarsestTimeStep || seconds < -kCoarsestTimeStep) return false;
  // 10.1 s against 8.9 s gives 2 s - 0.8 s = 1.2 s, which passes; 10.9 s against 8.8 s gives 2.1
  // s, which does not.
  const std::int64_t difference = seconds * kNanosecondsPerSecond + (a.nanoseconds - b.nanoseconds);
  return difference <= kCoarsestTimeStep * kNanosecondsPerSecond &&
         difference >= -kCoarsestTimeStep * kNanosecondsPerSecond;
}

}  // namespace

std::optional<FileIdentity> Examine(SystemCalls& calls, const std::string& path) {
  struct stat status {};
  // Any failure of the call gives nothing, not only a missing file.
  if (calls.Fstatat(AT_FDCWD, path.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) return std::nullopt;
  return FileIdentity{static_cast<std::uint64_t>(status.st_dev),
                      static_cast<std::uint64_t>(status.st_ino),
                      static_cast<std::int64_t>(status.st_size),
                      {status.st_mtim.tv_sec, status.st_mtim.tv_nsec}};
}

bool IsRecordedFile(const FileIdentity& recorded, const FileIdentity& found) {
  if (found.device == recorded.device) return found == recorded;
  return LooksLikeRecordedFile(recorded, found);
}

bool LooksLikeRecordedFile(const FileIdentity& recorded, const FileIdentity& found) {
  return found.size == recorded.size && CloseInTime(found.modified, recorded.modified);
}

}  // namespace vellicor
