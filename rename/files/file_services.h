// The only way the renaming logic reaches the operating system. Tests inject
// faults that real files cannot produce through a fake of this interface.
// Generate List reads titles on several threads at once: the reading calls of
// an implementation must be safe to make side by side.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "rename/base/errors.h"
#include "rename/base/result.h"

namespace vellicor {

class FileServices {
 public:
  using Handle = int;

  // What a name stands for, a link not followed: enough to tell whether it is still the file
  // or the folder that was seen before.
  struct EntryStatus {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t seconds = 0;  // of the last change of content
    std::int64_t nanoseconds = 0;
  };

  // A folder held open for moves by name, and what it was when it was opened.
  struct OpenedFolder {
    Handle handle = -1;
    EntryStatus status;
  };

  // A name in an opened folder; the path it was reached by is kept for what is told of it.
  struct NameInFolder {
    Handle folder = -1;
    std::string name;
    std::string path;
  };

  virtual ~FileServices() = default;

  // Opens an existing regular file for reading only. Anything that is not a
  // regular file (folder, FIFO, device) is refused as access denied, unopened.
  virtual Result<Handle, IoFault> OpenForReading(const std::string& path) = 0;

  // Reads up to into.size() bytes at the offset; fewer only at the end of the file.
  virtual Result<std::size_t, IoFault> ReadAt(Handle file, std::span<std::byte> into,
                                              std::uint64_t offset) = 0;

  // Always releases the handle; reports the fault of a failed close.
  virtual Result<void, IoFault> Close(Handle file) = 0;

  // Moves a file to a new path, in the same folder, another folder or onto
  // another file system, and never replaces an existing file or folder. A
  // failed move leaves the file where and as it was.
  virtual Status MoveWithoutReplacing(const std::string& from, const std::string& to) = 0;

  // Opens the folder that the path names now, for moves by name that reach it and no other
  // folder, whatever is put in the place of its path later. Close releases it.
  virtual Result<OpenedFolder, SystemError> OpenFolder(const std::string& path) = 0;
  // What the name stands for in an opened folder, a link not followed.
  virtual Result<EntryStatus, SystemError> StatusIn(Handle folder, const std::string& name) = 0;
  // The move above, from a name in one opened folder to a name in another, or in the same one
  // (the same handle: within one folder, which a change of letter case only can be).
  virtual Status MoveWithoutReplacingAt(const NameInFolder& from, const NameInFolder& to) = 0;
};

}  // namespace vellicor
