#include "rename/titles/read_ahead_limits.h"

#include <algorithm>

#include "rename/base/processors.h"

namespace vellicor {

// Measured over 100,000 modules. With every file cached, one reading thread
// per processor was best: reading costs ten times the calling thread's work
// for a row, so the calling thread needs no processor of its own (2 cores:
// 1 thread 1.09 s, 2 threads 0.58 s; 15 cores: 14 threads 123 ms, 15 threads
// 121 ms), but more threads only took its share (15 cores, 64 threads: 220
// ms). On a freshly mounted ext4 disk 64 reads at once took 0.87 s and 14 took
// 1.3 s. So the pool starts with the processors and grows to 64 only while it
// waits for the disk.
ReadAheadLimits MachineReadAheadLimits() {
  constexpr int kMostReadsAtOnce = 64;
  constexpr int kLookAhead = 4096;
  const int starting = std::clamp(UsableProcessors(), 1, kMostReadsAtOnce);
  return {kMostReadsAtOnce, starting, kLookAhead};
}

}  // namespace vellicor
