// The folder that keeps the journals of the last runs: where it is, its
// files ("<number>.run" for a run, "<number>.undo" for the undo of that run),
// reading them and removing the oldest.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rename/base/result.h"
#include "rename/base/user_text.h"
#include "rename/files/owned_fd.h"
#include "rename/files/system_calls.h"
#include "rename/journal/journal_format.h"

namespace vellicor {

struct JournalFolder {
  SystemCalls& calls;
  std::string path;  // empty when no folder is known
};

// The runs whose journals are kept; older ones are removed.
inline constexpr std::size_t kKeptRuns = 50;

// "vellicor" in $XDG_STATE_HOME when that is an absolute path, otherwise in
// ~/.local/state, home being $HOME or, without it, the user's entry in the
// password database; empty when there is no home.
std::string StateFolderFor(const char* xdg_state_home, const char* home);
std::string StateFolderFromEnvironment();

// Why the folder, or a journal in it, is not opened: a call that failed, or
// what makes it untrustworthy, since another user could have written it and
// its lines could then move any of our files anywhere.
struct JournalFault {
  SystemError system_error;  // number 0 when distrusted
  // "%1 is writable by other users" and the like, %1 to be the path or the folder's words.
  std::optional<UserText> distrust;
};

// Opens the folder (read-only, for the locks and the *at calls), not
// following a link, and only when it is a folder of the user's that nobody
// else may write into. With create it is made first, with its missing
// parents, each mode 0700, and is made 0700 when it is ours and others may
// read it. ENOENT when there is none.
Result<OwnedFd, JournalFault> OpenJournalFolder(const JournalFolder& folder, bool create);

// Opens a journal for reading without following a link or blocking, and only
// when it is a regular file of the user's that nobody else may write into.
Result<OwnedFd, JournalFault> OpenJournalFile(SystemCalls& calls, int folder_fd,
                                              const std::string& name);

// "<path> is writable by other users", "<path>: cannot be read (...)".
UserText FaultText(const std::string& path, const JournalFault& fault);

// Journal numbers have exactly eight digits, from 1 on, and never wrap.
inline constexpr std::uint64_t kLastJournalNumber = 99'999'999;

std::string RunFileName(std::uint64_t number);
std::string UndoFileName(std::uint64_t number);

struct JournalNames {
  std::vector<std::uint64_t> runs;   // ascending
  std::vector<std::uint64_t> undos;  // ascending
  std::vector<std::string> unnamed;  // plans being written, or left by a crash
};

// The journals in the open folder; other names, numbers out of range among
// them, are not ours and are passed over.
Result<JournalNames, SystemError> ListJournals(SystemCalls& calls, int folder_fd);

// Syncs the folder, so that the names of new files in it outlive a power
// loss; succeeds also where the file system cannot sync a folder.
Status SyncFolder(SystemCalls& calls, int folder_fd);

// A run and what became of it.
struct StoredRun {
  std::uint64_t number = 0;
  Journal run;
  std::optional<Journal> undo;
};

// Reads the journal of run `number` and of its undo, if there is one; a defect
// is told in one line naming the file and the line. With run_fd, the run's
// journal stays open there (the caller closes it), also after a defect.
Result<StoredRun, Reason> LoadRun(const JournalFolder& folder, int folder_fd, std::uint64_t number,
                                  int* run_fd = nullptr);

// The time now, as journals record it.
Timestamp Now();

// " (the system's words for err)", to follow what failed.
// "PATH: cannot be read (the system's reason)".
UserText UnreadableText(const std::string& path, SystemError error);

// Removes all but the newest `keep` runs with their undos, undos whose run
// is gone and plans that a crash left unnamed. A journal that a running
// program holds is left, and so is anything but a regular file of ours.
void RemoveOldJournals(SystemCalls& calls, int folder_fd, std::size_t keep = kKeptRuns);

}  // namespace vellicor
