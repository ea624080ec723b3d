/*
 * Counts the processors in the affinity mask on Linux, else the hardware threads.
 */
#include "rename/base/processors.h"

#include <algorithm>
#include <thread>

#ifdef __linux__
#include <sched.h>
#endif

namespace vellicor {

int UsableProcessors() {
#ifdef __linux__
  cpu_set_t usable;
  CPU_ZERO(&usable);
  if (::sched_getaffinity(0, sizeof usable, &usable) == 0) return std::max(1, CPU_COUNT(&usable));
#endif
  // hardware_concurrency() may return 0 when it cannot tell.
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

}  // namespace vellicor
