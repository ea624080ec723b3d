/*
 * Checks a finished job by its row counts and its notices, and blocks or unblocks paths so that
 * moves can be refused. PlannedMoves supplies the pairs whose number the two notice checks expect
 * in the closing text. The checks throw std::runtime_error on a mismatch, and the path helpers
 * throw an error carrying the system's code when a call fails. Nothing is kept between calls.
 */
#include "bench/job_checks.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace vellicor::bench {

void ExpectGeneratedAll(Job& job) {
  if (job.NewNames().RowCount() != job.Sources().RowCount()) {
    throw std::runtime_error("Generate List stopped after " +
                             std::to_string(job.NewNames().RowCount()) + " rows");
  }
}

std::vector<std::pair<std::string, std::string>> PlannedMoves(Job& job) {
  std::vector<std::pair<std::string, std::string>> moves;
  for (int row = 0; row < job.NewNames().RowCount(); ++row) {
    std::string from = job.Sources().RowText(row);
    std::string to = job.NewNames().RowText(row);
    // Rows whose new path equals the source need no move and are left out, so three rows with one
    // unchanged give two pairs and a closing notice of "2 Files Renamed."
    if (from != to) moves.emplace_back(std::move(from), std::move(to));
  }
  return moves;
}

void ExpectRenamed(const std::vector<std::string>& notices, std::size_t moves) {
  const std::string expected = std::to_string(moves) + " Files Renamed.";
  // The size is tested first, so front() is not called on an empty vector.
  if (notices.size() != 1 || notices.front() != expected) {
    throw std::runtime_error("Rename All Files said \"" +
                             (notices.empty() ? std::string() : notices.front()) +
                             "\" first, expected only \"" + expected + "\"");
  }
}

void ExpectRenamedWithRefusals(const std::vector<std::string>& notices, std::size_t moves,
                               std::size_t refused) {
  const std::string closing = std::to_string(moves) + " Files Renamed.";
  // With 5 moves and 2 refusals this wants three notices, the last being "5 Files Renamed." The
  // texts of the earlier ones are not compared.
  if (notices.size() != refused + 1 || notices.back() != closing) {
    throw std::runtime_error("Rename All Files gave " + std::to_string(notices.size()) +
                             " notices ending \"" + (notices.empty() ? "" : notices.back()) +
                             "\", expected " + std::to_string(refused + 1) + " ending \"" +
                             closing + "\"");
  }
}

void TakePath(const std::string& path) {
  // O_EXCL makes the call fail when the path already exists, so a file of the fixture is never
  // overwritten.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  // The content is the path itself, so files put under different paths differ in content too.
  if (fd < 0 || ::write(fd, path.data(), path.size()) != static_cast<ssize_t>(path.size())) {
    throw std::system_error(errno, std::generic_category(), "take " + path);
  }
  ::close(fd);
}

void TakePathWithCopyOf(const std::string& path, const std::string& original) {
  // Without options copy_file throws when the target exists, which keeps an existing file from
  // being replaced.
  std::filesystem::copy_file(original, path);
  struct stat status {};
  if (::stat(original.c_str(), &status) != 0) {
    throw std::system_error(errno, std::generic_category(), "stat " + original);
  }
  // Times are set after the content is written, because writing would move the modification time
  // again. The timespec values keep the nanoseconds.
  const struct timespec times[2] = {status.st_atim, status.st_mtim};
  // The mask drops the file type bits and keeps the permission, set-id and sticky bits: 0100644
  // becomes 0644.
  if (::utimensat(AT_FDCWD, path.c_str(), times, 0) != 0 ||
      ::chmod(path.c_str(), status.st_mode & 07777) != 0) {
    throw std::system_error(errno, std::generic_category(), "copy onto " + path);
  }
}

void FreePath(const std::string& path) {
  // A path that is already gone also throws, so each call needs a file to remove.
  if (::unlink(path.c_str()) != 0) {
    throw std::system_error(errno, std::generic_category(), "free " + path);
  }
}

}  // namespace vellicor::bench
