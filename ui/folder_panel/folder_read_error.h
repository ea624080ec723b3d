// What the error box says of a folder the panel cannot enter or read: the listing's system
// error turned into the program's file error at the window's edge.
#pragma once

#include <string>

#include "rename/base/errors.h"
#include "rename/base/result.h"

namespace vellicor::ui {

// Told by condition like every other file error of the program: a folder that is missing or
// is no folder at all reads 3. The box names the folder on a line of its own.
FileReadError FolderReadError(SystemError error, const std::string& folder);

}  // namespace vellicor::ui
