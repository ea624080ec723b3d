// The names of the journals in their folder: "<number>.run" for a run, "<number>.undo" for
// the undo of that run, hidden names for plans being written; listing them and removing the
// oldest.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "rename/base/result.h"
#include "rename/files/system_calls.h"
#include "rename/journal/run_order.h"

namespace vellicor {

// The runs whose journals are kept; older ones are removed.
inline constexpr std::size_t kKeptRuns = 50;

std::string RunFileName(std::uint64_t number);
std::string UndoFileName(std::uint64_t number);

struct JournalNames {
  // The order in which the numbers of the folder's runs and undos (files not ours among them)
  // were given out; `runs` and `undos` are in it, oldest first.
  RunOrder order;
  std::vector<std::uint64_t> runs;
  std::vector<std::uint64_t> undos;
  std::vector<std::string> unnamed;  // plans being written, or left by a crash

  bool HasRun(std::uint64_t number) const;
  bool HasUndo(std::uint64_t number) const;
};

// The journals in the open folder, their numbers as their names tell them; other names,
// numbers out of range among them, are not ours and are passed over.
Result<JournalNames, SystemError> ListJournals(SystemCalls& calls, int folder_fd);

// Removes all but the newest `keep` runs with their undos, undos whose run
// is gone, plans that a crash left unnamed and the empty placeholders of a
// run killed while naming its plan. A journal that a running program holds
// is left, and so is anything but a regular file of ours; nothing is removed
// while another program holds the folder (an undo, a run making its plan).
void RemoveOldJournals(SystemCalls& calls, int folder_fd, std::size_t keep = kKeptRuns);

// Whether the named file in the open folder begins with our whole header's first field: only
// such a file counts when a new run's number is chosen.
bool HoldsOurHeader(SystemCalls& calls, int folder_fd, const std::string& name);

}  // namespace vellicor
