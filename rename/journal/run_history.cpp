/*
 * Turns the kept journals into one summary per run. ReadHistory opens and lists the folder, loads
 * each run and probes its lock; Summarise then derives the state from the journal and counts the
 * moved files, which for an interrupted run means examining the disk. A journal that fails to load
 * becomes a defect line and the rest are still read.
 */
#include "rename/journal/run_history.h"

#include <sys/file.h>

#include <cerrno>
#include <set>

#include "rename/files/move_path.h"
#include "rename/files/owned_fd.h"
#include "rename/journal/file_identity.h"
#include "rename/journal/journal_names.h"
#include "rename/journal/journal_trust.h"
#include "rename/journal/stored_run.h"

namespace vellicor {

namespace {

// An undo's state outranks the run's: once one exists, whether the run itself ended no longer
// shows.
RunState StateOf(const StoredRun& stored) {
  if (stored.undo) {
    if (stored.undo->done) return RunState::kUndone;
    return stored.undo->left ? RunState::kPartlyUndone : RunState::kUndoInterrupted;
  }
  return stored.run.done ? RunState::kEnded : RunState::kInterrupted;
}

// Marked moves, moves that the undo took back, and, for a run cut short and
// not taken back, the files found at their new paths.
std::vector<bool> MovedEntries(SystemCalls& calls, const StoredRun& stored) {
  const Journal& run = stored.run;
  std::vector<bool> moved(run.entries.size(), false);
  for (const std::size_t mark : run.marks) moved[mark] = true;
  if (stored.undo) {
    for (const std::size_t mark : stored.undo->marks) moved[mark] = true;
  } else if (!run.done) {
    // A crash can lose marks of moves already made, so unmarked entries are looked for at their
    // new paths. Without a recorded identity a file there proves nothing, and the entry stays
    // unmoved.
    for (std::size_t i = 0; i < run.entries.size(); ++i) {
      const JournalEntry& entry = run.entries[i];
      if (moved[i] || !entry.identity) continue;
      const auto found = Examine(calls, entry.to);
      moved[i] = found && IsRecordedFile(calls, entry, entry.to, *found);
    }
  }
  return moved;
}

RunSummary Summarise(SystemCalls& calls, const StoredRun& stored, bool busy) {
  RunSummary summary;
  summary.number = stored.number;
  summary.started = stored.run.started;
  summary.state = busy ? RunState::kBusy : StateOf(stored);
  if (stored.undo && stored.undo->left) summary.left = *stored.undo->left;
  const std::vector<bool> moved = MovedEntries(calls, stored);
  std::set<std::string> folders;
  for (std::size_t i = 0; i < moved.size(); ++i) {
    if (!moved[i]) continue;
    ++summary.moved;
    std::string folder = SplitMovePath(stored.run.entries[i].from).folder;
    // Copied before the set takes the string over by move.
    if (summary.folder.empty()) summary.folder = folder;
    folders.insert(std::move(folder));
  }
  // With nothing moved, the first planned folder stands in, and inserting it keeps the count of
  // other folders at 0.
  if (summary.folder.empty() && !stored.run.entries.empty()) {
    summary.folder = SplitMovePath(stored.run.entries.front().from).folder;
    folders.insert(summary.folder);
  }
  // Files moved from /a, /b and /a give two distinct folders, so one other.
  summary.other_folders = folders.empty() ? 0 : folders.size() - 1;
  return summary;
}

}  // namespace

RunHistory ReadHistory(const JournalFolder& folder) {
  RunHistory history;
  auto opened = OpenJournalFolder(folder, false);
  if (!opened) {
    // A missing folder just means no runs yet, not a defect.
    if (opened.error().system_error.number != ENOENT) {
      history.defects.push_back(FaultText(folder.path, opened.error()));
    }
    return history;
  }
  const OwnedFd dir = std::move(opened).value();
  const auto listed = ListJournals(folder.calls, dir.get());
  if (!listed) {
    history.defects.push_back(UnreadableText(folder.path, listed.error()));
    return history;
  }
  for (const std::uint64_t number : listed.value().runs) {
    auto loaded = LoadRun(folder, dir.get(), number);
    if (!loaded) {
      history.defects.push_back(loaded.error().text);
      continue;
    }
    const StoredRun& stored = loaded.value();
    if (!stored.ours) continue;
    // A run going on, and an undo, hold the run's journal.
    const bool busy = folder.calls.Flock(stored.run_journal->get(), LOCK_EX | LOCK_NB) != 0 &&
                      errno == EWOULDBLOCK;
    // A lock that fails for another reason than being held leaves the run not busy, and its
    // journal alone decides the state.
    history.runs.push_back(Summarise(folder.calls, stored, busy));
  }
  return history;
}

}  // namespace vellicor
