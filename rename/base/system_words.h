// The system's own words for an error number ("No such file or directory"): the one place
// that asks the C library for them, so every message names an error alike.
#pragma once

#include <string>

#include "rename/base/result.h"

namespace vellicor {

// Thread-safe: read-ahead threads and the journal's writer may call it at once.
std::string SystemWords(SystemError error);

}  // namespace vellicor
