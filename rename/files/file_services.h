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
};

}  // namespace vellicor
