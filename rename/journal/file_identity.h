// Telling whether the file under a path is the file that a journal recorded.
#pragma once

#include <optional>
#include <string>

#include "rename/files/system_calls.h"
#include "rename/journal/journal_format.h"

namespace vellicor {

// The identity of what the path itself names (a symbolic link is not
// followed, as the move does not follow it); nothing when there is nothing.
std::optional<FileIdentity> Examine(SystemCalls& calls, const std::string& path);
// The same for a name in a folder held open by its descriptor.
std::optional<FileIdentity> ExamineIn(SystemCalls& calls, int folder_fd, const std::string& name);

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

// The CRC-32 of the content of the regular file at path; nothing when it
// cannot be read.
std::optional<std::uint32_t> ContentChecksum(SystemCalls& calls, const std::string& path);
// The same for a name in a folder held open, a link at the name not followed.
std::optional<std::uint32_t> ContentChecksumIn(SystemCalls& calls, int folder_fd,
                                               const std::string& name);

// What the file system of the folder that path lies in tells of a file moved there.
struct TargetFolder {
  std::uint64_t device = 0;
  // FUSE: inode numbers are what the daemon makes of them (fusefat gives a
  // renamed file a new one, exfat-fuse new ones at each mount).
  bool inodes_unreliable = false;
};
std::optional<TargetFolder> ExamineTargetFolder(SystemCalls& calls, const std::string& path);

// Whether `found`, at path, is still the file of the journal's entry. The
// inode must match with the size and modification time, also when the
// device number changed (the disk mounted again elsewhere). Where inodes
// tell nothing (onto another file system, which gives the file a new one, or
// a FUSE file system), the entry holds the content's checksum instead: the
// same size, a modification time within the two seconds that the coarsest
// file systems keep, and that content.
bool IsRecordedFile(SystemCalls& calls, const JournalEntry& entry, const std::string& path,
                    const FileIdentity& found);
// The same for a name in a folder held open: the content read is that of the file examined
// there, whatever has been put in the place of the folder's path since.
bool IsRecordedFileIn(SystemCalls& calls, const JournalEntry& entry, int folder_fd,
                      const std::string& name, const FileIdentity& found);

// The recorded file or a copy of it (a file moved onto another file system
// and back has a new inode on its own device too): the same size and
// modification time. Only for telling what happened, never to decide a move.
bool LooksLikeRecordedFile(const FileIdentity& recorded, const FileIdentity& found);

}  // namespace vellicor
