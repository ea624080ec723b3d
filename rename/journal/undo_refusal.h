// Why an undo moved nothing.
#pragma once

#include "rename/base/user_text.h"

namespace vellicor {

struct UndoRefusal {
  enum class Kind { kNothingToUndo, kRefused };
  Kind kind = Kind::kRefused;
  UserText why;  // one line, naming the file and line at fault
};

}  // namespace vellicor
