// Generate List with a chosen read-ahead; GenerateList uses the machine's.
#pragma once

#include "rename/job/job.h"
#include "rename/titles/read_ahead_limits.h"

namespace vellicor {

void GenerateList(Job& job, ReadAheadLimits limits);

}  // namespace vellicor
