#include "cli/folder_argument.h"

#include <cstring>

#include "listing/folder_path.h"

namespace vellicor::cli {

std::string AbsoluteFolder(const std::string& argument) {
  return argument.empty() ? argument : listing::NormalizeFolder(argument, listing::ProcessFolder());
}

std::string FolderMistake(const std::string& argument, int system_error) {
  return "cannot open folder " + argument + ": " + std::strerror(system_error);
}

}  // namespace vellicor::cli
