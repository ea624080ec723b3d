/*
 * Writes files with exact modes, reads them back, and takes snapshots of folders for tests to
 * compare. Both snapshot functions walk folders recursively and read through ReadFile: the
 * multiset ignores names and shortens contents with ContentKey, while the state map keeps relative
 * paths and full bytes. A failed open or status call throws std::system_error, except in Exists,
 * which answers false.
 */
#include "tests/support/file_tree.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace vellicor::testing {

void WriteFile(const std::string& path, const std::string& content, mode_t mode) {
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) throw std::system_error(errno, std::generic_category(), "create " + path);
    out << content;
  }
  // Opening a file applies the umask to a new one and keeps an old one's mode, so the exact mode
  // is set here, after the block above has flushed and closed the stream.
  if (::chmod(path.c_str(), mode) != 0) {
    throw std::system_error(errno, std::generic_category(), "chmod " + path);
  }
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::system_error(errno, std::generic_category(), "open " + path);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

bool Exists(const std::string& path) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) == 0;
}

mode_t ModeOf(const std::string& path) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0) {
    throw std::system_error(errno, std::generic_category(), "lstat " + path);
  }
  // Drops the file type but keeps setuid, setgid and sticky: 0100644 gives 0644.
  return status.st_mode & 07777;
}

std::multiset<std::string> ContentMultiset(const std::vector<std::string>& folders) {
  std::multiset<std::string> contents;
  for (const auto& folder : folders) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
      // is_regular_file follows links, so links are ruled out separately; otherwise a linked file
      // would count twice.
      if (entry.is_regular_file() && !entry.is_symlink()) {
        contents.insert(ContentKey(ReadFile(entry.path().string())));
      }
    }
  }
  return contents;
}

FolderState StateOf(const std::string& folder) {
  FolderState state;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) {
      state[std::filesystem::relative(entry.path(), folder).string()] =
          ReadFile(entry.path().string());
    }
  }
  return state;
}

std::string ContentKey(const std::string& content) {
  if (content.size() <= 64) return content;
  std::uint64_t digest = 14695981039346656037ULL;
  for (const char c : content) {
    // Without the cast, bytes from 0x80 up could be sign-extended and disturb the digest's high
    // bits.
    digest = (digest ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
  }
  char key[64];
  std::snprintf(key, sizeof key, "<%zu bytes, fnv-1a %016llx>", content.size(),
                static_cast<unsigned long long>(digest));
  return key;
}

std::vector<std::string> FolderNames(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  // Directory iteration has no fixed order; sorting makes the result comparable.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace vellicor::testing
