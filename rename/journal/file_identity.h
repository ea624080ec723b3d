// Telling whether the file under a path is the file that a journal recorded.
#pragma once

#include <optional>
#include <string>

#include "rename/journal/journal_format.h"
#include "rename/files/system_calls.h"

namespace vellicor {

// The identity of what the path itself names (a symbolic link is not
// followed, as the move does not follow it); nothing when there is nothing.
std::optional<FileIdentity> Examine(SystemCalls& calls, const std::string& path);

// Examines many paths, most of them in a few folders, opening each folder
// once instead of walking the whole path again for every file: a plan of
// 100,000 files is examined before its first move. Gives what Examine gives.
class FolderExaminer {
 public:
  explicit FolderExaminer(SystemCalls& calls) : calls_(calls) {}
  FolderExaminer(const FolderExaminer&) = delete;
  FolderExaminer& operator=(const FolderExaminer&) = delete;
  ~FolderExaminer();

  std::optional<FileIdentity> Examine(const std::string& path);

 private:
  SystemCalls& calls_;
  std::string folder_;
  int folder_fd_ = -1;
};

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
