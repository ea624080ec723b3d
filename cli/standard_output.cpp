/*
 * Flushes before judging the stream, because a write error may show only when the buffered bytes
 * are written out.
 */
#include "cli/standard_output.h"

#include "language/catalogues.h"

namespace vellicor::cli {

bool OutputWritten(std::ostream& out, std::ostream& messages) {
  if (out.flush()) return true;
  messages << "vellicor: "
           << language::translate("CommandLine", "cannot write to standard output").toStdString()
           << '\n'
           << std::flush;
  return false;
}

}  // namespace vellicor::cli
