#include "rename/journal/undo_run.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "rename/journal/file_identity.h"
#include "rename/journal/journal_writer.h"
#include "rename/files/owned_fd.h"

namespace vellicor {

namespace {

using FailedMove = std::function<void(const std::string&, const std::string&)>;

UndoOutcome Refused(std::string why) {
  return {UndoOutcome::Result::kRefused, 0, false, std::move(why)};
}

UndoOutcome NothingToUndo(std::string why) {
  return {UndoOutcome::Result::kNothingToUndo, 0, true, std::move(why)};
}

std::vector<bool> Flags(const std::vector<std::size_t>& marks, std::size_t size) {
  std::vector<bool> flags(size, false);
  for (const std::size_t mark : marks) flags[mark] = true;
  return flags;
}

// The undo's own journal, ready for marks: a new one, or the one of an undo
// cut short, without the line that the crash cut short.
std::unique_ptr<JournalWriter> OpenUndoJournal(const JournalFolder& folder, int dir,
                                               const StoredRun& stored, std::string& why_not) {
  SystemCalls& calls = folder.calls;
  const std::string name = UndoFileName(stored.number);
  const std::string path = folder.path + "/" + name;
  const bool resumed = stored.undo.has_value();
  const int fd = calls.Openat(
      dir, name.c_str(),
      O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC | (resumed ? 0 : O_CREAT | O_EXCL), 0600);
  if (fd < 0) {
    why_not = "the journal " + path + " cannot be made" + Because(errno);
    return nullptr;
  }
  auto writer = std::make_unique<JournalWriter>(calls, fd);
  std::string header;
  if (!resumed || !stored.undo->has_header) {
    AppendUndoHeader(header, Now(), RunFileName(stored.number));
  }
  int err = 0;
  if (resumed && calls.Ftruncate(fd, static_cast<off_t>(stored.undo->whole_length)) != 0) {
    err = errno;
  }
  if (err == 0) err = writer->WriteNow(header);
  if (err == 0) err = SyncFolder(calls, dir);
  if (err != 0) {
    if (!resumed) calls.Unlinkat(dir, name.c_str(), 0);
    why_not = "the journal " + path + " cannot be written" + Because(err);
    return nullptr;
  }
  return writer;
}

UndoOutcome TakeBack(const JournalFolder& folder, int dir, const StoredRun& stored,
                     FileServices& files, const FailedMove& failed) {
  SystemCalls& calls = folder.calls;
  std::string why_not;
  const auto writer = OpenUndoJournal(folder, dir, stored, why_not);
  if (!writer) return Refused(why_not);
  writer->StartSyncing();

  const Journal& run = stored.run;
  const std::size_t entries = run.entries.size();
  const std::vector<bool> marked = Flags(run.marks, entries);
  const std::vector<std::size_t> no_marks;
  const std::vector<bool> restored_before =
      Flags(stored.undo ? stored.undo->marks : no_marks, entries);
  // After a crash a move may have happened whose mark never reached the disk.
  const bool marks_may_be_missing = run.planned && !run.done;

  UndoOutcome outcome{UndoOutcome::Result::kUndone, 0, true, {}};
  std::string mark;
  for (std::size_t i = entries; i-- > 0;) {
    const JournalEntry& entry = run.entries[i];
    if ((!marked[i] && !marks_may_be_missing) || restored_before[i]) continue;
    const auto fail = [&] {
      failed(entry.to, entry.from);
      outcome.all_back = false;
    };
    if (!entry.identity) {
      // Nothing tells whether the file at the new path is the one moved.
      if (marked[i]) fail();
      continue;
    }
    const FileIdentity& moved = *entry.identity;
    const auto at_old = Examine(calls, entry.from);
    // The very file is at its old path: it never left, or is back already.
    if (at_old && *at_old == moved) continue;
    const auto at_new = Examine(calls, entry.to);
    if (at_new && IsRecordedFile(moved, *at_new)) {
      if (files.MoveWithoutReplacing(entry.to, entry.from) != 0) {
        fail();
        continue;
      }
      mark.clear();
      AppendRestored(mark, i);
      writer->Gather(mark);
      ++outcome.restored;
      continue;
    }
    if (!marked[i]) continue;  // not moved, as far as the disk tells
    // Back already as a copy, after a move onto another file system and back.
    if (at_old && LooksLikeRecordedFile(moved, *at_old)) continue;
    fail();
  }
  std::string closing;
  AppendDone(closing, (stored.undo ? stored.undo->marks.size() : 0) + outcome.restored);
  writer->Finish(closing);
  return outcome;
}

}  // namespace

UndoOutcome UndoLastRun(const JournalFolder& folder, FileServices& files,
                        const FailedMove& failed) {
  SystemCalls& calls = folder.calls;
  OwnedFd dir(calls, OpenJournalFolder(folder, false));
  if (!dir.valid()) {
    if (errno == ENOENT) return NothingToUndo("no run is recorded in " + folder.path);
    return Refused(folder.path + ": cannot be read" + Because(errno));
  }
  // One undo at a time: two would take back the same run.
  if (calls.Flock(dir.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    return Refused("another undo is going on in " + folder.path);
  }
  JournalNames names;
  if (const int err = ListJournals(calls, dir.get(), names)) {
    return Refused(folder.path + ": cannot be read" + Because(err));
  }
  for (auto number = names.runs.rbegin(); number != names.runs.rend(); ++number) {
    StoredRun stored;
    int run_fd = -1;
    std::string defect = LoadRun(folder, dir.get(), *number, stored, &run_fd);
    const OwnedFd run(calls, run_fd);
    if (!defect.empty()) return Refused(std::move(defect));
    if (stored.undo && stored.undo->done) continue;
    // A run still going on holds its journal; held here, no run removes it.
    if (calls.Flock(run.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
      return Refused("the run of " + folder.path + "/" + RunFileName(*number) +
                     " is still going on");
    }
    return TakeBack(folder, dir.get(), stored, files, failed);
  }
  if (names.runs.empty()) return NothingToUndo("no run is recorded in " + folder.path);
  return NothingToUndo("every run recorded in " + folder.path + " is undone already");
}

}  // namespace vellicor
