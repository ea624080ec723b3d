/*
 * Turns a folder argument into an absolute path against ui::ProcessFolder(), leaving an empty one
 * empty, and words the message for a folder that cannot be opened.
 */
#include "app/folder_argument.h"

#include <cstring>

#include "ui/folder_panel/folder_path.h"

namespace vellicor::app {

std::string AbsoluteFolder(const std::string& argument) {
  return argument.empty() ? argument : ui::NormalizeFolder(argument, ui::ProcessFolder());
}

std::string FolderMistake(const std::string& argument, int system_error) {
  return "cannot open folder " + argument + ": " + std::strerror(system_error);
}

}  // namespace vellicor::app
