/*
 * Asks the system for the process's current folder or changes it, and otherwise treats folder
 * paths purely as text. JoinFolder and LiesUnder take their paths as they stand, so these should
 * already have the form NormalizeFolder gives.
 */
#include "listing/folder_path.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace vellicor::listing {

Result<std::string, SystemError> CurrentFolder() {
  std::string buffer(256, '\0');
  // ERANGE means the buffer is too small, so it doubles from 256 to 512 and on; any other error
  // ends the attempt.
  while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE) return SystemError{errno};
    buffer.resize(buffer.size() * 2);
  }
  buffer.resize(buffer.find('\0'));
  // Linux marks a current folder that is no longer reachable with "(unreachable)".
  if (buffer.empty() || buffer.front() != '/') return SystemError{ENOENT};
  return buffer;
}

std::string ProcessFolder() {
  auto current = CurrentFolder();
  return current ? std::move(current).value() : "/";
}

Status EnterFolder(const std::string& folder) {
  if (::chdir(folder.c_str()) != 0) return SystemError{errno};
  return {};
}

namespace {

std::vector<std::string> SplitParts(const std::string& path) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  // Empty parts are skipped, so "/a//b/" gives "a" and "b". With end capped at the size, start
  // passes it after the last part and the loop stops.
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    if (end > start) parts.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

}  // namespace

std::string NormalizeFolder(const std::string& folder, const std::string& base) {
  const std::string absolute =
      !folder.empty() && folder.front() == '/' ? folder : base + "/" + folder;
  std::vector<std::string> kept;
  for (std::string& part : SplitParts(absolute)) {
    if (part == ".") continue;
    if (part == "..") {
      // At the root there is nothing to take away, so "/a/../../b" becomes "/b".
      if (!kept.empty()) kept.pop_back();
      continue;
    }
    kept.push_back(std::move(part));
  }
  std::string result;
  for (const std::string& part : kept) result += "/" + part;
  return result.empty() ? "/" : result;
}

std::vector<std::string> FolderParts(const std::string& folder) { return SplitParts(folder); }

std::string JoinFolder(const std::string& folder, const std::string& name) {
  return folder == "/" ? "/" + name : folder + "/" + name;
}

bool LiesUnder(const std::string& folder, const std::string& root) {
  if (root == "/") return !folder.empty() && folder.front() == '/';
  // The character after the shared start must be a separator, or "/music2" would count as below
  // "/music". The root already ends in one and is handled above.
  return folder.compare(0, root.size(), root) == 0 &&
         (folder.size() == root.size() || folder[root.size()] == '/');
}

}  // namespace vellicor::listing
