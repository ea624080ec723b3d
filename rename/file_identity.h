// Telling whether the file under a path is the file that a journal recorded.
#pragma once

#include <optional>
#include <string>

#include "rename/journal_format.h"
#include "rename/system_calls.h"

namespace vellicor {

// The identity of what the path itself names (a symbolic link is not
// followed, as the move does not follow it); nothing when there is nothing.
std::optional<FileIdentity> Examine(SystemCalls& calls, const std::string& path);

// Still the recorded file: on the same device, the same inode with the same
// size and modification time. On another device, which a move across file
// systems leads to, the inode is new: the same size and a modification time
// within the two seconds that the coarsest file systems keep.
bool IsRecordedFile(const FileIdentity& recorded, const FileIdentity& found);

// The recorded file or a copy of it (a file moved onto another file system
// and back has a new inode on its own device too): the same size and
// modification time. Only for telling what happened, never to decide a move.
bool LooksLikeRecordedFile(const FileIdentity& recorded, const FileIdentity& found);

}  // namespace vellicor
