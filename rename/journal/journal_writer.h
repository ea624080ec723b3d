// One journal file being written. Whole parts (the header, the plan) are
// written and synced at once; marks are gathered and written and synced in
// batches by a thread of its own, so that a move never waits for the disk and
// no mark stays unsynced for longer than a second, even while the run waits
// for a notice to be closed. Every line is sealed here, in the order it is
// written, since each line's checksum goes on from the one before it.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "rename/base/result.h"
#include "rename/files/system_calls.h"
#include "rename/journal/journal_format.h"

namespace vellicor {

// The time now, as journals record it.
Timestamp Now();

class JournalWriter {
 public:
  static constexpr std::chrono::milliseconds kSyncInterval{500};

  // Takes the descriptor of a file opened for writing at its end, and closes it; `chain` is
  // where the next line's checksum goes on from.
  JournalWriter(SystemCalls& calls, int fd, LineChain chain);
  JournalWriter(const JournalWriter&) = delete;
  JournalWriter& operator=(const JournalWriter&) = delete;
  // Stops the thread and syncs what is gathered, without a closing line.
  ~JournalWriter();

  // Each takes whole lines (journal_format.h's Append...) and seals them.
  // Writes and syncs the lines now.
  Status WriteNow(std::string lines);
  // Writes without syncing: a part written in several goes is synced by its last WriteNow.
  Status Write(std::vector<std::string> pieces);

  // Seals every line written so far anew, from `chain`, in place, and syncs: the plan of a
  // run whose number another run took meanwhile. Only for a file opened without O_APPEND.
  Status Reseal(LineChain chain);

  // From here on gathered marks are synced at least every kSyncInterval.
  void StartSyncing();
  void Gather(std::string_view line);

  // Writes what is gathered and the closing line, and syncs.
  Status Finish(std::string closing_line);

 private:
  void SyncPeriodically();
  void StopSyncing();
  Status WriteAll(std::string_view text);
  Status WriteSynced(std::string_view text);

  SystemCalls& calls_;
  int fd_;
  LineChain chain_;          // only the caller's thread seals
  std::size_t written_ = 0;  // the bytes written by this writer
  // After the first failed write nothing more is written, so that a line cut
  // short by the failure stays the last one.
  Status error_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::string gathered_;
  bool stopping_ = false;
  std::thread syncer_;
};

}  // namespace vellicor
