// A change of name that a case-insensitive file system sees as no change.
#pragma once

#include <string>

#include "rename/base/result.h"
#include "rename/files/known_folder_names.h"
#include "rename/files/system_calls.h"

namespace vellicor {

// Called when the no-replace move of from to to said EEXIST. If both lie in the same folder,
// their names differ in letter case only, and that folder lists exactly one entry under a
// spelling of them, the "existing" target is only another spelling of the source: rename
// through a hidden temporary name, never replacing, and back if the second step fails.
// Otherwise the target really exists: EEXIST, with nothing renamed.
Status RenameCaseOnly(SystemCalls& calls, const std::string& from, const std::string& to);

// The same for two names in one open folder, reached by its descriptor alone; the folder's
// names are asked of `known`, which each move made here keeps up to date.
Status RenameCaseOnly(SystemCalls& calls, KnownFolderNames& known, int folder,
                      const std::string& source_name, const std::string& target_name);

}  // namespace vellicor
