// Whether the journals' folder and a journal in it can be trusted, since another user could
// have written them and their lines could then move any of our files anywhere; and the words
// for what stops them from being opened.
#pragma once

#include <optional>
#include <string>

#include "rename/base/result.h"
#include "rename/base/user_text.h"
#include "rename/files/owned_fd.h"
#include "rename/files/system_calls.h"
#include "rename/journal/journal_folder.h"

namespace vellicor {

// Why the folder, or a journal in it, is not opened: a call that failed, or
// what makes it untrustworthy.
struct JournalFault {
  SystemError system_error;  // number 0 when distrusted
  // "%1 is writable by other users" and the like, %1 to be the path or the folder's words.
  std::optional<UserText> distrust;
  // The folder above that is distrusted; empty when the fault is the path's own.
  std::string above = {};
};

// Opens the folder (read-only, for the locks and the *at calls), not
// following a link, and only when it is a folder of the user's that nobody
// else may write into, nor may into any folder above it (up to the home
// folder, or the root). With create it is made first, with its missing
// parents, each mode 0700, and is made 0700 when it is ours and others may
// read it. ENOENT when there is none.
Result<OwnedFd, JournalFault> OpenJournalFolder(const JournalFolder& folder, bool create);

// Opens a journal for reading without following a link or blocking, and only
// when it is a regular file of the user's that nobody else may write into.
Result<OwnedFd, JournalFault> OpenJournalFile(SystemCalls& calls, int folder_fd,
                                              const std::string& name);

// "<path> is writable by other users", "<path>: cannot be read (...)".
UserText FaultText(const std::string& path, const JournalFault& fault);

// "PATH: cannot be read (the system's reason)".
UserText UnreadableText(const std::string& path, SystemError error);

// Syncs the folder, so that the names of new files in it outlive a power
// loss; succeeds also where the file system cannot sync a folder.
Status SyncFolder(SystemCalls& calls, int folder_fd);

}  // namespace vellicor
