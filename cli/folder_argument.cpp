#include "cli/folder_argument.h"

#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

namespace vellicor::cli {

namespace {

// The process's current folder; nothing when it was removed (Linux then gives a name that is
// not absolute, or ENOENT).
Result<std::string, SystemError> CurrentFolder() {
  std::string buffer(256, '\0');
  while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE) return SystemError{errno};
    buffer.resize(buffer.size() * 2);
  }
  buffer.resize(buffer.find('\0'));
  if (buffer.empty() || buffer.front() != '/') return SystemError{ENOENT};
  return buffer;
}

std::vector<std::string> Parts(const std::string& path) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    if (end > start) parts.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

}  // namespace

Result<std::string, SystemError> AbsoluteFolder(const std::string& argument) {
  if (argument.empty()) return argument;
  std::string absolute = argument;
  if (argument.front() != '/') {
    const auto current = CurrentFolder();
    if (!current) return current.error();
    absolute = current.value() + "/" + argument;
  }
  // Only the system knows where ".." leads: the path up to its last ".." is resolved by the
  // system, the rest is only tidied ("." and doubled separators mean nothing).
  const std::vector<std::string> parts = Parts(absolute);
  std::size_t resolved_parts = 0;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (parts[i] == "..") resolved_parts = i + 1;
  }
  std::string folder;
  if (resolved_parts > 0) {
    std::string prefix;
    for (std::size_t i = 0; i < resolved_parts; ++i) prefix += "/" + parts[i];
    const std::unique_ptr<char, decltype(&::free)> real(::realpath(prefix.c_str(), nullptr),
                                                        &::free);
    if (real == nullptr) return SystemError{errno};
    folder = real.get();
    if (folder == "/") folder.clear();
  }
  for (std::size_t i = resolved_parts; i < parts.size(); ++i) {
    if (parts[i] != ".") folder += "/" + parts[i];
  }
  if (folder.empty()) folder = "/";
  return folder;
}

std::string FolderMistake(const std::string& argument, int system_error) {
  return "cannot open folder " + argument + ": " + std::strerror(system_error);
}

}  // namespace vellicor::cli
