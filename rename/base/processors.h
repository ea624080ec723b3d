// How many threads this process can keep busy at once.
#pragma once

namespace vellicor {

// The processors this process may run on (its affinity, not the machine's).
int UsableProcessors();

}  // namespace vellicor
