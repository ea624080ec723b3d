#include "cli/standard_output.h"

namespace vellicor::cli {

bool OutputWritten(std::ostream& out, std::ostream& messages) {
  if (out.flush()) return true;
  messages << "vellicor: cannot write to standard output\n" << std::flush;
  return false;
}

}  // namespace vellicor::cli
