#include "ui/folder_panel/folder_read_error.h"

#include <cerrno>

namespace vellicor::ui {

FileReadError FolderReadError(SystemError error) {
  if (error.number == ENOENT) return FileReadError(IoFault{IoCondition::kFolderMissing, error});
  return FileReadError(FaultOf(error.number));
}

}  // namespace vellicor::ui
