// File services over in-memory files, with faults that real files cannot
// produce on demand, and a record of every call. Safe to call from several
// threads at once; the fields are set up before and read after a run.
#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "rename/files/file_services.h"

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
  // Faults of single files, by path.
  std::map<std::string, IoFault> open_faults;
  std::map<std::string, IoFault> read_faults;
  // Opening fails with EMFILE while this many files are open, as when the
  // process is short of descriptors.
  std::optional<std::size_t> most_open;
  // How long each read waits, as for a disk.
  std::chrono::microseconds read_delay{0};

  std::vector<ReadRequest> reads;
  int opens = 0;
  int closes = 0;
  std::set<Handle> open_handles;
  // The most files that were open at the same time.
  std::size_t most_open_at_once = 0;
  int descriptor_refusals = 0;  // opens refused for most_open

  Result<Handle, IoFault> OpenForReading(const std::string& path) override;
  Result<std::size_t, IoFault> ReadAt(Handle file, std::span<std::byte> into,
                                      std::uint64_t offset) override;
  Result<void, IoFault> Close(Handle file) override;
  Status MoveWithoutReplacing(const std::string& from, const std::string& to) override;
  Result<OpenedFolder, SystemError> OpenFolder(const std::string& path) override;
  Result<EntryStatus, SystemError> StatusIn(Handle folder, const std::string& name) override;
  Status MoveWithoutReplacingAt(const NameInFolder& from, const NameInFolder& to) override;

 private:
  std::mutex mutex_;
  std::map<Handle, std::string> paths_;
  Handle next_handle_ = 100;
};

}  // namespace vellicor::testing
