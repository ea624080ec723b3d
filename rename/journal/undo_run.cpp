#include "rename/journal/undo_run.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rename/base/system_words.h"
#include "rename/files/owned_fd.h"
#include "rename/journal/file_identity.h"
#include "rename/journal/journal_names.h"
#include "rename/journal/journal_trust.h"
#include "rename/journal/journal_writer.h"
#include "rename/journal/move_debris.h"
#include "rename/journal/reachability.h"
#include "rename/journal/stored_run.h"
#include "rename/journal/undo_folders.h"

namespace vellicor {

namespace {

UndoRefusal Refused(UserText why) { return {UndoRefusal::Kind::kRefused, std::move(why)}; }

UndoRefusal NothingToUndo(UserText why) {
  return {UndoRefusal::Kind::kNothingToUndo, std::move(why)};
}

std::vector<bool> Flags(const std::vector<std::size_t>& marks, std::size_t size) {
  std::vector<bool> flags(size, false);
  for (const std::size_t mark : marks) flags[mark] = true;
  return flags;
}

// The undo's own journal, ready for marks: a new one, or the one of an undo
// cut short, without the line that the crash cut short.
Result<std::unique_ptr<JournalWriter>, Reason> OpenUndoJournal(const JournalFolder& folder, int dir,
                                                               const StoredRun& stored) {
  SystemCalls& calls = folder.calls;
  const std::string name = UndoFileName(stored.number);
  const std::string path = folder.path + "/" + name;
  const bool resumed = stored.undo.has_value();
  const int fd = calls.Openat(
      dir, name.c_str(),
      O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC | (resumed ? 0 : O_CREAT | O_EXCL), 0600);
  if (fd < 0) {
    return Reason{UserText("Journal", "the journal %1 cannot be made (%2)")
                      .With(path)
                      .With(SystemWords(SystemError{errno}))};
  }
  // An undo cut short goes on in its own version, from the last line it keeps: one that
  // left files behind closed with "left", and this one goes on in its place.
  const bool takes_up = resumed && stored.undo->has_header;
  const LineChain chain = !takes_up              ? LineChain::First(name)
                          : stored.undo->chained ? LineChain::After(stored.undo->resume_checksum)
                                                 : LineChain::Unchained();
  auto writer = std::make_unique<JournalWriter>(calls, fd, chain);
  std::string header;
  if (!takes_up) AppendUndoHeader(header, Now(), RunFileName(stored.number));
  Status written;
  if (resumed && calls.Ftruncate(fd, static_cast<off_t>(stored.undo->resume_length)) != 0) {
    written = SystemError{errno};
  }
  if (written) written = writer->WriteNow(header);
  if (written) written = SyncFolder(calls, dir);
  if (!written) {
    // Closed first, so that FUSE leaves no stand-in for an open file. A journal left with only
    // its header is taken up by the next undo.
    writer.reset();
    if (!resumed) (void)calls.Unlinkat(dir, name.c_str(), 0);
    return Reason{UserText("Journal", "the journal %1 cannot be written (%2)")
                      .With(path)
                      .With(SystemWords(written.error()))};
  }
  return writer;
}

Result<MoveReport, UndoRefusal> TakeBack(const JournalFolder& folder, int dir,
                                         const StoredRun& stored, FileServices& files) {
  SystemCalls& calls = folder.calls;
  auto opened = OpenUndoJournal(folder, dir, stored);
  if (!opened) return Refused(opened.error().text);
  const auto writer = std::move(opened).value();
  writer->StartSyncing();

  const Journal& run = stored.run;
  const std::size_t entries = run.entries.size();
  const std::vector<bool> marked = Flags(run.marks, entries);
  const std::vector<std::size_t> no_marks;
  const std::vector<bool> restored_before =
      Flags(stored.undo ? stored.undo->marks : no_marks, entries);
  // After a crash a move may have happened whose mark never reached the disk.
  const bool marks_may_be_missing = !run.done;
  // What a move killed half-way left is cleared first, the file put back where it began.
  for (std::size_t i = 0; i < entries; ++i) {
    if (marks_may_be_missing)
      ClearMoveDebris(calls, run.entries[i], MoveDirection::kRun, run.started);
    if (stored.undo && !restored_before[i]) {
      ClearMoveDebris(calls, run.entries[i], MoveDirection::kUndo, stored.undo->started);
    }
  }

  MoveReport report;
  std::string mark;
  UndoFolders folders(calls, files);
  for (std::size_t i = entries; i-- > 0;) {
    const JournalEntry& entry = run.entries[i];
    if ((!marked[i] && !marks_may_be_missing) || restored_before[i]) continue;
    const auto fail = [&](std::optional<SystemError> system_error = std::nullopt) {
      report.failures.push_back({entry.to, entry.from, system_error});
    };
    if (!entry.identity) {
      // Nothing tells whether the file at the new path is the one moved.
      if (marked[i]) fail();
      continue;
    }
    const FileIdentity& moved = *entry.identity;
    // Looked at and moved in the folders opened, whatever is put in the place of their paths.
    const UndoFolders::Places places = folders.Reach(entry.to, entry.from);
    const UndoFolders::Place& now = places.now;
    const UndoFolders::Place& back = places.back;
    const auto at_old = back.Reached() ? ExamineIn(calls, back.fd, back.name.name) : std::nullopt;
    // The very file is at its old path: it never left, or is back already.
    if (at_old && *at_old == moved) continue;
    // Out of reach now (unmounted, denied, failing): left for the next undo.
    if (!now.Reached()) {
      fail(now.system_error);
      continue;
    }
    const auto at_new = ExamineIn(calls, now.fd, now.name.name);
    if (at_new && IsRecordedFileIn(calls, entry, now.fd, now.name.name, *at_new)) {
      if (!back.Reached()) {
        fail(back.system_error);
        continue;
      }
      if (const Status moved_back = files.MoveWithoutReplacingAt(now.name, back.name);
          !moved_back) {
        fail(moved_back.error());
        continue;
      }
      mark.clear();
      AppendRestored(mark, i);
      writer->Gather(mark);
      ++report.moved;
      continue;
    }
    if (!at_new) {
      if (const auto out_of_reach = WhyOutOfReach(calls, now.fd, now.name.name, entry)) {
        fail(*out_of_reach);
        continue;
      }
    }
    if (!marked[i]) continue;  // not moved, as far as the disk tells
    // Back already as a copy, after a move onto another file system and back.
    if (at_old && LooksLikeRecordedFile(moved, *at_old)) continue;
    fail();
  }
  // Files still there that could not go back now: the next undo tries them again.
  const std::size_t left = report.LeftBehind();
  std::string closing;
  if (left > 0) {
    AppendLeft(closing, left);
  } else {
    AppendDone(closing, (stored.undo ? stored.undo->marks.size() : 0) + report.moved);
  }
  // A closing line that cannot be written leaves the undo looking cut short: the next undo
  // completes it, finding each file by its identity.
  (void)writer->Finish(closing);
  return report;
}

// The journal folder, opened and held for one undo: two at a time would take back the same run.
Result<OwnedFd, UndoRefusal> OpenForUndo(const JournalFolder& folder) {
  auto opened = OpenJournalFolder(folder, false);
  if (!opened) {
    if (opened.error().system_error.number == ENOENT) {
      return NothingToUndo(UserText("Journal", "no run is recorded in %1").With(folder.path));
    }
    return Refused(FaultText(folder.path, opened.error()));
  }
  OwnedFd dir = std::move(opened).value();
  if (folder.calls.Flock(dir.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    return Refused(UserText("Journal", "another undo is going on in %1").With(folder.path));
  }
  return dir;
}

// What became of run `number` when it was to be taken back.
struct TakenBack {
  enum class State {
    kTaken,   // `report` tells how
    kUndone,  // undone already
    kDebris,  // no journal of ours: the empty placeholder of a run killed while naming its plan
  } state = State::kTaken;
  MoveReport report;
};

Result<TakenBack, UndoRefusal> TakeBackUnlessUndone(const JournalFolder& folder, int dir,
                                                    std::uint64_t number, FileServices& files) {
  SystemCalls& calls = folder.calls;
  const auto loaded = LoadRun(folder, dir, number);
  if (!loaded) return Refused(loaded.error().text);
  const StoredRun& stored = loaded.value();
  if (!stored.ours) return TakenBack{TakenBack::State::kDebris, {}};
  if (stored.undo && stored.undo->done) return TakenBack{TakenBack::State::kUndone, {}};
  // A run still going on holds its journal; held here, no run removes it.
  if (calls.Flock(stored.run_journal->get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    return Refused(UserText("Journal", "the run of %1 is still going on")
                       .With(folder.path + "/" + RunFileName(number)));
  }
  auto taken = TakeBack(folder, dir, stored, files);
  if (!taken) return taken.error();
  return TakenBack{TakenBack::State::kTaken, std::move(taken).value()};
}

}  // namespace

Result<MoveReport, UndoRefusal> UndoLastRun(const JournalFolder& folder, FileServices& files) {
  const auto opened = OpenForUndo(folder);
  if (!opened) return opened.error();
  const int dir = opened.value().get();
  const auto listed = ListJournals(folder.calls, dir);
  if (!listed) return Refused(UnreadableText(folder.path, listed.error()));
  const JournalNames& names = listed.value();
  bool recorded = false;
  for (auto number = names.runs.rbegin(); number != names.runs.rend(); ++number) {
    auto taken = TakeBackUnlessUndone(folder, dir, *number, files);
    if (!taken) return taken.error();
    if (taken.value().state == TakenBack::State::kDebris) continue;
    recorded = true;
    if (taken.value().state == TakenBack::State::kTaken) return std::move(taken.value().report);
  }
  if (!recorded) {
    return NothingToUndo(UserText("Journal", "no run is recorded in %1").With(folder.path));
  }
  return NothingToUndo(
      UserText("Journal", "every run recorded in %1 is undone already").With(folder.path));
}

Result<MoveReport, UndoRefusal> UndoRun(const JournalFolder& folder, FileServices& files,
                                        std::uint64_t number) {
  const auto opened = OpenForUndo(folder);
  if (!opened) return opened.error();
  const int dir = opened.value().get();
  const auto listed = ListJournals(folder.calls, dir);
  if (!listed) return Refused(UnreadableText(folder.path, listed.error()));
  if (!listed.value().HasRun(number)) {
    return NothingToUndo(UserText("Journal", "run %1 is not recorded in %2")
                             .With(std::to_string(number))
                             .With(folder.path));
  }
  auto taken = TakeBackUnlessUndone(folder, dir, number, files);
  if (!taken) return taken.error();
  switch (taken.value().state) {
    case TakenBack::State::kTaken: return std::move(taken.value().report);
    case TakenBack::State::kUndone:
      return NothingToUndo(UserText("Journal", "run %1 recorded in %2 is undone already")
                               .With(std::to_string(number))
                               .With(folder.path));
    case TakenBack::State::kDebris: break;
  }
  return NothingToUndo(UserText("Journal", "run %1 is not recorded in %2")
                           .With(std::to_string(number))
                           .With(folder.path));
}

}  // namespace vellicor
