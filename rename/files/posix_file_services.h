#pragma once

#include "rename/files/file_services.h"

namespace vellicor {

class PosixFileServices final : public FileServices {
 public:
  Result<Handle, IoFault> OpenForReading(const std::string& path) override;
  Result<std::size_t, IoFault> ReadAt(Handle file, std::span<std::byte> into,
                                      std::uint64_t offset) override;
  Result<void, IoFault> Close(Handle file) override;
  Status MoveWithoutReplacing(const std::string& from, const std::string& to) override;
};

// The process-wide instance used by the program and by tests with real files.
PosixFileServices& SystemFileServices();

}  // namespace vellicor
