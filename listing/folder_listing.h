// What a folder shows, in the window and on the command line alike: which names and in
// which order. The order decides which of two files with the same song title gets the "2",
// so both front ends list through these two calls and nothing else. Both give the system's
// error when the folder cannot be entered or read.
#pragma once

#include <string>

#include "listing/folder_read.h"

namespace vellicor::listing {

// The module files: visible regular files ending in ".it", ".xm", ".s3m", ".mod" or ".mptm",
// letter case ignored, sorted.
Result<Names, SystemError> ListModuleFiles(SystemCalls& calls, const std::string& folder);

// The visible subfolders, sorted by the same comparison.
Result<Names, SystemError> ListSubfolders(SystemCalls& calls, const std::string& folder);

}  // namespace vellicor::listing
