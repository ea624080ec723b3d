/*
 * Makes a FOLDER argument absolute, checks that it can be opened and words the failure.
 * CheckedFolder passes the argument through AbsoluteFolder, opens the result as a test and returns
 * the path or the first error met. FolderMistake turns such an error into one translated line.
 */
#include "cli/folder_argument.h"

#include <stdlib.h>

#include <cerrno>
#include <memory>
#include <utility>
#include <vector>

#include "language/localized_text.h"
#include "listing/folder_path.h"
#include "listing/folder_read.h"
#include "rename/base/system_words.h"

namespace vellicor::cli {

Result<std::string, SystemError> AbsoluteFolder(const std::string& argument) {
  // An empty argument is handed back unchanged instead of becoming the current folder.
  if (argument.empty()) return argument;
  std::string absolute = argument;
  if (argument.front() != '/') {
    const auto current = listing::CurrentFolder();
    if (!current) return current.error();
    absolute = current.value() + "/" + argument;
  }
  // Only the system knows where ".." leads: the path up to its last ".." is resolved by the
  // system, the rest is only tidied ("." and doubled separators mean nothing).
  const std::vector<std::string> parts = listing::FolderParts(absolute);
  std::size_t resolved_parts = 0;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    // For the parts a, .., b, ., c this ends at 2: realpath resolves "/a/..", and "/b/c" is
    // appended to what it gives. Links after the last ".." keep their names.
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
    // Emptied so that the next part does not make "//b"; the root is put back at the end if
    // nothing follows.
    if (folder == "/") folder.clear();
  }
  for (std::size_t i = resolved_parts; i < parts.size(); ++i) {
    if (parts[i] != ".") folder += "/" + parts[i];
  }
  if (folder.empty()) folder = "/";
  return folder;
}

Result<std::string, SystemError> CheckedFolder(SystemCalls& calls, const std::string& argument) {
  auto absolute = AbsoluteFolder(argument);
  if (!absolute) return absolute.error();
  const auto opened = listing::OpenFolder(calls, absolute.value());
  if (!opened) return opened.error();
  return std::move(absolute).value();
}

std::string FolderMistake(const std::string& argument, SystemError error) {
  return language::Localized(
      UserText("CommandLine", "cannot open folder %1: %2").With(argument).With(SystemWords(error)));
}

}  // namespace vellicor::cli
