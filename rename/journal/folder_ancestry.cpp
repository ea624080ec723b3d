/*
 * Resolves a folder to its real place, then climbs from it one parent at a time, asking the owner
 * and mode of each until one fails the test or the climb ends. The folder itself is not examined,
 * just what lies above it. Since the links are resolved beforehand, cutting the text at its last
 * slash gives the true parent.
 */
#include "rename/journal/folder_ancestry.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>

namespace vellicor {

namespace {

// The path with every link resolved, as the folders really lie; empty when it cannot be.
std::string Resolved(const std::string& path) {
  const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr),
                                                         &std::free);
  return real ? std::string(real.get()) : std::string();
}

// The slash after the prefix keeps "/home/ann2" out of "/home/ann". An empty folder or "/" holds
// nothing here, so the climb then goes on to the root.
bool Inside(const std::string& path, const std::string& folder) {
  return !folder.empty() && folder != "/" && path.size() > folder.size() &&
         path.starts_with(folder) && path[folder.size()] == '/';
}

std::optional<UserText> Untrusted(const struct stat& status) {
  const bool root = status.st_uid == 0;
  if (status.st_uid != ::geteuid() && !root) {
    return UserText("Journal", "%1 belongs to another user");
  }
  const bool sticky = (status.st_mode & S_ISVTX) != 0;
  if ((status.st_mode & (S_IWGRP | S_IWOTH)) != 0 && !(root && sticky)) {
    return UserText("Journal", "%1 is writable by other users");
  }
  return std::nullopt;
}

}  // namespace

std::optional<DistrustedFolder> DistrustedAncestor(SystemCalls& calls, const std::string& folder,
                                                   const char* home) {
  std::string path = Resolved(folder);
  if (path.empty()) return std::nullopt;  // the opening of the folder tells what is wrong
  const std::string top = home != nullptr ? Resolved(home) : std::string();
  const bool below_home = Inside(path, top);
  // The home folder is itself examined before the climb stops: from "/home/ann/a/b" the parents
  // asked are "/home/ann/a" and "/home/ann".
  while (path != "/" && !(below_home && path == top)) {
    const auto slash = path.rfind('/');
    // For "/tmp" the last slash is the first byte, and cutting there would leave an empty path
    // instead of the root.
    path = slash == 0 ? "/" : path.substr(0, slash);
    struct stat status {};
    if (calls.Fstatat(AT_FDCWD, path.c_str(), &status, 0) != 0) return std::nullopt;
    if (auto why = Untrusted(status)) return DistrustedFolder{path, std::move(*why)};
  }
  return std::nullopt;
}

}  // namespace vellicor
