// Writing, reading and taking stock of real files in tests.
#pragma once

#include <sys/types.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace vellicor::testing {

// Creates or truncates the file, with the mode given (the umask not applied).
void WriteFile(const std::string& path, const std::string& content, mode_t mode = 0644);
std::string ReadFile(const std::string& path);
bool Exists(const std::string& path);  // also a dangling symbolic link
// The permission bits of what the path itself names (a link is not followed).
mode_t ModeOf(const std::string& path);

// The contents of every regular file below the folders, one ContentKey per
// file. Equal before and after a move means no byte was lost, none duplicated
// and no temporary left behind.
std::multiset<std::string> ContentMultiset(const std::vector<std::string>& folders);

// A short text contents as they are; a long one as its size and a 64-bit
// digest, so that a failed comparison stays readable.
std::string ContentKey(const std::string& content);

// Every regular file below a folder, by its path below it, with its bytes.
using FolderState = std::map<std::string, std::string>;
FolderState StateOf(const std::string& folder);

// The names in one folder, sorted.
std::vector<std::string> FolderNames(const std::string& folder);

}  // namespace vellicor::testing
