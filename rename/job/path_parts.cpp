/*
 * The file name starts where the folder part ends, so the two joined give back the path.
 */
#include "rename/job/path_parts.h"

#include "rename/base/row_list.h"

namespace vellicor {

std::string_view FolderPart(std::string_view path) {
  const std::size_t last = path.rfind(kFolderSeparator);
  return last == std::string_view::npos ? std::string_view() : path.substr(0, last + 1);
}

std::string_view FileNamePart(std::string_view path) {
  return path.substr(FolderPart(path).size());
}

}  // namespace vellicor
