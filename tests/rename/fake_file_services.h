// File services over in-memory files, with faults that real files cannot
// produce on demand, and a record of every call.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "rename/file_services.h"

namespace vellicor::testing {

class FakeFileServices final : public FileServices {
 public:
  struct ReadRequest {
    std::size_t length;
    std::uint64_t offset;
  };

  // Files by path; a path not here is missing.
  std::map<std::string, std::string> files;
  std::optional<IoFault> open_fault;
  std::optional<IoFault> read_fault;
  std::optional<IoFault> close_fault;

  std::vector<ReadRequest> reads;
  int opens = 0;
  int closes = 0;
  std::set<Handle> open_handles;

  std::variant<Handle, IoFault> OpenForReading(const std::string& path) override;
  std::variant<std::size_t, IoFault> ReadAt(Handle file, std::span<std::byte> into,
                                            std::uint64_t offset) override;
  std::variant<std::monostate, IoFault> Close(Handle file) override;
  int MoveWithoutReplacing(const std::string& from, const std::string& to) override;

 private:
  std::map<Handle, std::string> paths_;
  Handle next_handle_ = 100;
};

}  // namespace vellicor::testing
