#include "rename/files/move_report.h"

namespace vellicor {

std::string MoveFailureText(const MoveFailure& failure) {
  return "Error Converting " + failure.from + " InTo " + failure.to;
}

}  // namespace vellicor
