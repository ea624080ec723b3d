// File services that read as the system does and leave the move to the
// test: to judge names otherwise, or to act around a real move.
#pragma once

#include <algorithm>
#include <cstddef>
#include <set>

#include "rename/files/posix_file_services.h"

namespace vellicor::testing {

class MovingFiles : public FileServices {
 public:
  Result<Handle, IoFault> OpenForReading(const std::string& path) override {
    return SystemFileServices().OpenForReading(path);
  }
  Result<std::size_t, IoFault> ReadAt(Handle file, std::span<std::byte> into,
                                      std::uint64_t offset) override {
    return SystemFileServices().ReadAt(file, into, offset);
  }
  Result<void, IoFault> Close(Handle file) override { return SystemFileServices().Close(file); }
  Result<OpenedFolder, SystemError> OpenFolder(const std::string& path) override {
    return SystemFileServices().OpenFolder(path);
  }
  Result<EntryStatus, SystemError> StatusIn(Handle folder, const std::string& name) override {
    return SystemFileServices().StatusIn(folder, name);
  }
  // The folders are reached as the system does; the move itself by its paths, as the test
  // makes it.
  Status MoveWithoutReplacingAt(const NameInFolder& from, const NameInFolder& to) override {
    return MoveWithoutReplacing(from.path, to.path);
  }
};

// The system's own file services that count the folders opened and held: a run or an undo
// over many folders holds only a few at once, and none once it has ended.
class FolderCountingFiles final : public MovingFiles {
 public:
  int opened = 0;
  std::size_t most_held = 0;
  std::set<Handle> held;
  Result<OpenedFolder, SystemError> OpenFolder(const std::string& path) override {
    auto folder = MovingFiles::OpenFolder(path);
    if (folder) {
      ++opened;
      held.insert(folder.value().handle);
      most_held = std::max(most_held, held.size());
    }
    return folder;
  }
  Result<void, IoFault> Close(Handle file) override {
    held.erase(file);
    return MovingFiles::Close(file);
  }
  Status MoveWithoutReplacing(const std::string& from, const std::string& to) override {
    return SystemFileServices().MoveWithoutReplacing(from, to);
  }
  Status MoveWithoutReplacingAt(const NameInFolder& from, const NameInFolder& to) override {
    return SystemFileServices().MoveWithoutReplacingAt(from, to);
  }
};

}  // namespace vellicor::testing
