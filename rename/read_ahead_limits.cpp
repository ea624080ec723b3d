#include "rename/read_ahead_limits.h"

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
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

// Measured on 15 cores over 100,000 modules: with every file cached, reading
// threads beyond the processors only took the calling thread's share (64
// threads 220 ms, 14 threads 123 ms); on a freshly mounted ext4 disk 64 reads
// at once took 0.87 s and 14 took 1.3 s. So the pool starts with the
// processors and grows to 64 only while it waits for the disk.
ReadAheadLimits MachineReadAheadLimits() {
  constexpr int kMostReadsAtOnce = 64;
  constexpr int kLookAhead = 4096;
  const int starting = std::clamp(UsableProcessors() - 1, 1, kMostReadsAtOnce);
  return {kMostReadsAtOnce, starting, kLookAhead};
}

}  // namespace vellicor
