// Whether what a command printed reached standard output: a full disk or a closed
// descriptor fails the command, and says so on standard error like its other failures.
#pragma once

#include <ostream>

namespace vellicor::cli {

// Flushes `out`; when anything written to it was lost, says so on `messages` and gives false.
bool OutputWritten(std::ostream& out, std::ostream& messages);

}  // namespace vellicor::cli
