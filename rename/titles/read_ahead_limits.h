// How far Generate List may read titles ahead of the row it appends.
#pragma once

namespace vellicor {

struct ReadAheadLimits {
  // Threads that read at most; each holds at most one file open at a time.
  // With none, each title is read on the calling thread when its row is taken.
  int threads = 0;
  // Threads that read from the start. More join, up to `threads`, while the
  // calling thread spends most of its time waiting for titles: then the disk,
  // not the processors, is what holds the run back.
  int starting_threads = 0;
  // Rows beyond the one taken whose paths and titles may be held at once.
  int look_ahead = 0;
};

// The limits for this process: from the start one reading thread per
// processor; at most as many reads at once as keep a slow disk's queue full.
ReadAheadLimits MachineReadAheadLimits();

}  // namespace vellicor
