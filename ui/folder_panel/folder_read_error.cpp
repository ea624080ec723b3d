/*
 * Builds the error for the caller to throw, setting ENOENT apart as a missing folder and leaving
 * other numbers to FaultOf.
 */
#include "ui/folder_panel/folder_read_error.h"

#include <cerrno>

namespace vellicor::ui {

FileReadError FolderReadError(SystemError error, const std::string& folder) {
  if (error.number == ENOENT) {
    return FileReadError(IoFault{IoCondition::kFolderMissing, error}, folder);
  }
  return FileReadError(FaultOf(error.number), folder);
}

}  // namespace vellicor::ui
