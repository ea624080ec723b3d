#include "rename/journal/move_debris.h"

#include <fcntl.h>
#include <sys/file.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "rename/base/hex_digits.h"
#include "rename/files/move_path.h"
#include "rename/files/no_replace_rename.h"
#include "rename/files/owned_fd.h"
#include "rename/journal/file_identity.h"
#include "rename/journal/journal_checksum.h"
#include "rename/journal/journal_folder.h"
#include "rename/journal/journal_names.h"
#include "rename/journal/journal_trust.h"
#include "rename/journal/stored_run.h"

namespace vellicor {

namespace {

constexpr std::int64_t kCoarsestTimeStep = 2;  // seconds, as FAT rounds them down

std::string Joined(const std::string& folder, const std::string& name) {
  return folder == "/" ? "/" + name : folder + "/" + name;
}

bool IsEmptyFile(SystemCalls& calls, const std::string& path) {
  struct stat status {};
  return calls.Fstatat(AT_FDCWD, path.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
         S_ISREG(status.st_mode) && status.st_size == 0;
}

// An empty file made at or after `started` (FAT rounds its times down by up to two seconds).
bool IsOurPlaceholder(SystemCalls& calls, const std::string& path, Timestamp started) {
  const auto found = Examine(calls, path);
  return found && found->size == 0 && IsEmptyFile(calls, path) &&
         found->modified.seconds >= started.seconds - kCoarsestTimeStep;
}

// Whether the journal's last line is a whole, checksummed closing line ("done", or "left" for
// an undo): then its run or undo ended, and no move of it was cut short. Reads only the head,
// for the version, and the tail, with the checksum of the line before the closing one that
// its own goes on from, so that a long journal that ended well costs nothing at start-up.
bool EndsClosed(SystemCalls& calls, int folder_fd, const std::string& name) {
  const OwnedFd file(calls, calls.Openat(folder_fd, name.c_str(),
                                         O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0));
  struct stat status {};
  if (!file.valid() || calls.Fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
    return false;
  }
  const std::string chained_header =
      std::string(kJournalMagic) + '\t' + std::string(kJournalVersion) + '\t';
  std::array<char, 32> head{};
  const ssize_t head_got = calls.Pread(file.get(), head.data(), chained_header.size(), 0);
  if (head_got < 0) return false;
  const bool chained =
      std::string_view(head.data(), static_cast<std::size_t>(head_got)) == chained_header;
  constexpr off_t kTail = 64;  // longer than any closing line and the checksum before it
  const off_t start = std::max<off_t>(0, status.st_size - kTail);
  std::array<char, kTail> buffer{};
  const ssize_t got = calls.Pread(file.get(), buffer.data(), buffer.size(), start);
  if (got <= 0 || got != status.st_size - start) return false;
  std::string_view tail(buffer.data(), static_cast<std::size_t>(got));
  if (!tail.ends_with('\n')) return false;
  tail.remove_suffix(1);
  // A closing line never comes first: the header does.
  const std::size_t line_start = tail.rfind('\n');
  if (line_start == std::string_view::npos || line_start < kChecksumDigits) return false;
  const std::string_view line = tail.substr(line_start + 1);
  const std::size_t tab = line.rfind('\t');
  if (tab == std::string_view::npos || line.size() - tab - 1 != kChecksumDigits) return false;
  const std::string_view content = line.substr(0, tab);
  const auto before = ParseLowerHex32(tail.substr(line_start - kChecksumDigits, kChecksumDigits));
  if (chained && !before) return false;
  LineChain chain = chained ? LineChain::After(*before) : LineChain::Unchained();
  if (ParseLowerHex32(line.substr(tab + 1)) != chain.Seal(content)) return false;
  return content.starts_with("done\t") || content.starts_with("left\t");
}

}  // namespace

void ClearMoveDebris(SystemCalls& calls, const JournalEntry& entry, MoveDirection direction,
                     Timestamp started) {
  if (!entry.identity || entry.identity->size == 0) return;
  const bool back = direction == MoveDirection::kUndo;
  const std::string& source = back ? entry.to : entry.from;
  const std::string& target = back ? entry.from : entry.to;
  const MovePath to = SplitMovePath(target);
  if (to.name.empty()) return;
  const std::string temporary = Joined(to.folder, TemporaryNameFor(to.name));
  const auto is_the_file = [&](const std::string& path) {
    const auto found = Examine(calls, path);
    return found && IsRecordedFile(calls, entry, path, *found);
  };

  if (const auto at_temporary = Examine(calls, temporary)) {
    if (is_the_file(source) || at_temporary->size == 0) {
      // A copy, whole or not, or the placeholder of a first step: the file never left.
      // Debris that stays is tried again at the next start.
      (void)calls.Unlinkat(AT_FDCWD, temporary.c_str(), 0);
    } else if (is_the_file(temporary)) {
      // Half-way through a change of letter case: back under the name it had. A placeholder
      // may stand under either name: the second step's, or that of the way back (the file left
      // its own name for the hidden one, so anything new there is the way back's).
      for (const std::string* name : {&target, &source}) {
        if (IsOurPlaceholder(calls, *name, started)) {
          (void)calls.Unlinkat(AT_FDCWD, name->c_str(), 0);  // tried again at the next start
        }
      }
      const MovePath from = SplitMovePath(source);
      const std::string hidden = TemporaryNameFor(to.name);
      OwnedFd folder(
          calls, calls.Openat(AT_FDCWD, to.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0));
      if (folder.valid() && from.folder == to.folder) {
        (void)RenameWithoutReplacing(calls, folder.get(), hidden.c_str(), folder.get(),
                                     from.name.c_str());
      }
    }
  }
  if (!is_the_file(source)) return;
  // The file is where the move began: anything of ours under the target's name goes.
  if (IsOurPlaceholder(calls, target, started)) {
    (void)calls.Unlinkat(AT_FDCWD, target.c_str(), 0);  // tried again at the next start
    return;
  }
  // A copy published onto another file system before its source was removed.
  const auto at_source = Examine(calls, source);
  const auto at_target = Examine(calls, target);
  if (at_source && at_target && at_target->device != at_source->device &&
      LooksLikeRecordedFile(*at_source, *at_target) &&
      ContentChecksum(calls, target) == ContentChecksum(calls, source)) {
    (void)calls.Unlinkat(AT_FDCWD, target.c_str(), 0);  // a spare copy; tried again next start
  }
}

namespace {

void ClearDebrisOf(SystemCalls& calls, const StoredRun& stored) {
  std::vector<bool> restored(stored.run.entries.size(), false);
  if (stored.undo) {
    for (const std::size_t mark : stored.undo->marks) restored[mark] = true;
  }
  for (std::size_t i = 0; i < stored.run.entries.size(); ++i) {
    const JournalEntry& entry = stored.run.entries[i];
    if (!stored.run.done) ClearMoveDebris(calls, entry, MoveDirection::kRun, stored.run.started);
    if (stored.undo && !stored.undo->done && !restored[i]) {
      ClearMoveDebris(calls, entry, MoveDirection::kUndo, stored.undo->started);
    }
  }
}

}  // namespace

void ClearDebrisOfLastRun(const JournalFolder& folder) {
  SystemCalls& calls = folder.calls;
  const auto opened = OpenJournalFolder(folder, false);
  if (!opened) return;
  const int dir = opened.value().get();
  const auto listed = ListJournals(calls, dir);
  if (!listed) return;
  const JournalNames& names = listed.value();
  const std::vector<std::uint64_t>& runs = names.runs;
  // The newest journal of ours: a file under a run's name that is not ours is passed over.
  for (auto newest = runs.rbegin(); newest != runs.rend(); ++newest) {
    const bool no_undo_cut_short =
        !names.HasUndo(*newest) || EndsClosed(calls, dir, UndoFileName(*newest));
    if (no_undo_cut_short && EndsClosed(calls, dir, RunFileName(*newest))) return;
    const auto loaded = LoadRun(folder, dir, *newest);
    if (loaded && !loaded.value().ours) continue;
    if (!loaded || calls.Flock(loaded.value().run_journal->get(), LOCK_EX | LOCK_NB) != 0) return;
    ClearDebrisOf(calls, loaded.value());
    return;
  }
}

}  // namespace vellicor
