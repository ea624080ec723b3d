/*
 * Does the bare system calls and string work that the benchmarks use as lower bounds: reading
 * headers or whole files, renaming, listing and joining paths. A failed open, read or rename
 * throws, which ends the measurement. The parallel reader shares one counter between its threads
 * and passes the first failure on to its caller.
 */
#include "bench/floors.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>

namespace vellicor::bench {

namespace {

[[noreturn]] void Fail(const std::string& what) {
  throw std::system_error(errno, std::generic_category(), what);
}

bool IsModuleName(const char* name) {
  const std::size_t length = std::strlen(name);
  // The length test keeps the pointer inside short names. For "Song.IT" the comparison starts at
  // index 4.
  return length >= 3 && ::strcasecmp(name + length - 3, ".it") == 0;
}

}  // namespace

void ReadHeader(const std::string& path) {
  std::array<char, 64> header{};
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) Fail("open " + path);
  // A file of fewer than 64 bytes counts as a failure too.
  if (::pread(fd, header.data(), header.size(), 0) != static_cast<ssize_t>(header.size())) {
    Fail("pread " + path);
  }
  ::close(fd);
}

void ReadWholeFile(const std::string& path) {
  std::array<char, std::size_t{64} * 1024> buffer{};
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) Fail("open " + path);
  for (off_t offset = 0;;) {
    const ssize_t got = ::pread(fd, buffer.data(), buffer.size(), offset);
    if (got < 0) Fail("pread " + path);
    if (got == 0) break;
    // Advances by what was read, which may be less than the buffer: 150000 bytes can come as
    // 65536, 65536 and 18928, then 0 for the end.
    offset += got;
  }
  ::close(fd);
}

void ReadWholeFiles(const std::vector<std::string>& paths) {
  for (const std::string& path : paths) ReadWholeFile(path);
}

void ReadHeaders(const std::vector<std::string>& paths) {
  for (const std::string& path : paths) ReadHeader(path);
}

void ReadHeadersParallel(const std::vector<std::string>& paths, int threads) {
  std::atomic<std::size_t> next{0};
  std::mutex failure_mutex;
  std::exception_ptr failure;
  const auto work = [&] {
    try {
      // fetch_add gives each index to one thread. The counter runs past the end, once per thread,
      // and that is what stops them.
      for (std::size_t index; (index = next.fetch_add(1)) < paths.size();) ReadHeader(paths[index]);
    } catch (...) {
      const std::lock_guard lock(failure_mutex);
      if (!failure) failure = std::current_exception();
      // Leaves no paths to take, so the other threads stop after the file they are on. The
      // exception is kept because one that left a thread's function would end the process.
      next.store(paths.size());
    }
  };
  std::vector<std::thread> workers;
  workers.reserve(static_cast<std::size_t>(threads));
  for (int started = 0; started < threads; ++started) workers.emplace_back(work);
  // All threads must be joined before the failure is read without the lock, and before the locals
  // they refer to go away.
  for (std::thread& worker : workers) worker.join();
  if (failure) std::rethrow_exception(failure);
}

void MoveAll(const std::vector<std::pair<std::string, std::string>>& moves) {
  for (const auto& [from, to] : moves) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0) {
      Fail("renameat2 " + from);
    }
  }
}

void MoveAllBack(const std::vector<std::pair<std::string, std::string>>& moves) {
  // Goes through the list in the same order as MoveAll, so no pair's target may be another's
  // source: after (b, c) and (a, b), moving c back to b would find b taken.
  for (const auto& [from, to] : moves) {
    if (::renameat2(AT_FDCWD, to.c_str(), AT_FDCWD, from.c_str(), RENAME_NOREPLACE) != 0) {
      Fail("renameat2 back " + to);
    }
  }
}

std::vector<std::string> ListModules(const std::string& folder) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) Fail("opendir " + folder);
  std::vector<std::string> names;
  while (const dirent* entry = ::readdir(dir)) {
    if (entry->d_name[0] == '.') continue;
    struct stat info {};
    // Follows symbolic links, so a link to a regular file is kept under its own name. An entry
    // that cannot be examined, such as a dangling link, is left out.
    if (::fstatat(::dirfd(dir), entry->d_name, &info, 0) != 0) continue;
    if (S_ISREG(info.st_mode) && IsModuleName(entry->d_name)) names.emplace_back(entry->d_name);
  }
  ::closedir(dir);
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> AppendPaths(const std::string& folder,
                                     const std::vector<std::string>& names) {
  const std::string prefix = folder + '/';
  std::vector<std::string> rows;
  // One allocation for the vector, so its growth is not part of the floor.
  rows.reserve(names.size());
  for (const std::string& name : names) rows.push_back(prefix + name);
  return rows;
}

}  // namespace vellicor::bench
