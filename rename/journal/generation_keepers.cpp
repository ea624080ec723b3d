#include "rename/journal/generation_keepers.h"

#include <fcntl.h>
#include <sys/sysmacros.h>

#include <cerrno>
#include <string>
#include <string_view>

#include "rename/files/owned_fd.h"

namespace vellicor {

namespace {

// The type of the file system mounted from `device`, as /proc/self/mountinfo names it; empty
// when the table cannot be read or does not hold it.
std::string FileSystemType(SystemCalls& calls, std::uint64_t device) {
  const OwnedFd table(calls,
                      calls.Openat(AT_FDCWD, "/proc/self/mountinfo", O_RDONLY | O_CLOEXEC, 0));
  if (!table.valid()) return {};
  std::string text;
  char buffer[1 << 14];
  for (;;) {
    const ssize_t got = calls.Read(table.get(), buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    text.append(buffer, static_cast<std::size_t>(got));
  }
  // "36 35 98:0 /mnt1 /mnt2 rw,noatime master:1 - ext3 /dev/root rw,errors=continue"
  // Appended, not " " + ...: GCC 12 warns falsely of overlapping bytes there (-Wrestrict).
  std::string wanted = " ";
  wanted += std::to_string(major(static_cast<dev_t>(device)));
  wanted += ':';
  wanted += std::to_string(minor(static_cast<dev_t>(device)));
  wanted += ' ';
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string_view line = std::string_view(text).substr(start, end - start);
    const std::size_t first_space = line.find(' ');
    const std::size_t second_space = line.find(' ', first_space + 1);
    const std::size_t separator = line.find(" - ");
    if (second_space != std::string_view::npos && separator != std::string_view::npos &&
        line.substr(second_space, wanted.size()) == wanted) {
      const std::string_view rest = line.substr(separator + 3);
      return std::string(rest.substr(0, rest.find(' ')));
    }
    start = end + 1;
  }
  return {};
}

}  // namespace

bool KeepsInodeGenerations(SystemCalls& calls, std::uint64_t device) {
  // Most plans are of one folder: one device, looked up once per thread.
  thread_local std::uint64_t last_device = 0;
  thread_local bool last_answer = false;
  thread_local bool known = false;
  if (known && device == last_device) return last_answer;
  const std::string type = FileSystemType(calls, device);
  last_answer = type == "ext2" || type == "ext3" || type == "ext4" || type == "xfs";
  last_device = device;
  known = true;
  return last_answer;
}

}  // namespace vellicor
