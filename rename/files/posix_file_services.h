#pragma once

#include "rename/files/file_services.h"
#include "rename/files/known_folder_names.h"

namespace vellicor {

class SystemCalls;

class PosixFileServices final : public FileServices {
 public:
  // Moves and the folders they are made in go through `calls`, and so does the descriptor of a
  // file read.
  explicit PosixFileServices(SystemCalls& calls) : calls_(calls) {}

  Result<Handle, IoFault> OpenForReading(const std::string& path) override;
  Result<std::size_t, IoFault> ReadAt(Handle file, std::span<std::byte> into,
                                      std::uint64_t offset) override;
  Result<void, IoFault> Close(Handle file) override;
  Status MoveWithoutReplacing(const std::string& from, const std::string& to) override;
  Result<OpenedFolder, SystemError> OpenFolder(const std::string& path) override;
  Result<EntryStatus, SystemError> StatusIn(Handle folder, const std::string& name) override;
  Status MoveWithoutReplacingAt(const NameInFolder& from, const NameInFolder& to) override;

 private:
  SystemCalls& calls_;
  // The names of the folders open for moves, forgotten as each is closed.
  KnownFolderNames known_;
};

// One instance over the real calls, for tests and benchmarks with real files (the program
// makes its own over the calls it gives both front ends).
PosixFileServices& SystemFileServices();

}  // namespace vellicor
