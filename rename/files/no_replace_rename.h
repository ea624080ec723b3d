// A rename within one file system that never replaces an existing entry.
#pragma once

#include "rename/base/result.h"
#include "rename/files/system_calls.h"

namespace vellicor {

// Renames old_name (relative to old_dir) to new_name (relative to new_dir).
// Fails with EEXIST when new_name exists, also when another program creates
// it between two of our steps. A failure leaves old_name as it was.
Status RenameWithoutReplacing(SystemCalls& calls, int old_dir, const char* old_name, int new_dir,
                              const char* new_name);

}  // namespace vellicor
