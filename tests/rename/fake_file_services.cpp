/*
 * Serves reads from the strings in files and returns whatever faults a test has set.
 * OpenForReading ties a new handle to its path, ReadAt finds the content through that handle, and
 * Close forgets it. One mutex guards the records and the handle tables; moving and folder calls
 * just answer ENOSYS.
 */
#include "tests/rename/fake_file_services.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>

namespace vellicor::testing {

Result<FileServices::Handle, IoFault> FakeFileServices::OpenForReading(const std::string& path) {
  const std::lock_guard lock(mutex_);
  if (open_fault) return *open_fault;
  if (const auto fault = open_faults.find(path); fault != open_faults.end()) return fault->second;
  if (files.find(path) == files.end())
    return IoFault{IoCondition::kFileMissing, SystemError{ENOENT}};
  // Checked last, so a preset fault or a missing file is never counted as a refusal. With
  // most_open at 2 and two handles open, a third open fails until one is closed.
  if (most_open && open_handles.size() >= *most_open) {
    ++descriptor_refusals;
    return IoFault{IoCondition::kTooManyOpenFiles, SystemError{EMFILE}};
  }
  ++opens;
  const Handle handle = next_handle_++;
  open_handles.insert(handle);
  most_open_at_once = std::max(most_open_at_once, open_handles.size());
  paths_[handle] = path;
  return handle;
}

Result<std::size_t, IoFault> FakeFileServices::ReadAt(Handle file, std::span<std::byte> into,
                                                      std::uint64_t offset) {
  // Waits before taking the lock, so reads on several threads wait side by side instead of one
  // after another.
  std::this_thread::sleep_for(read_delay);
  const std::lock_guard lock(mutex_);
  // Recorded before the fault checks, so failed reads are listed as well.
  reads.push_back({into.size(), offset});
  if (read_fault) return *read_fault;
  const std::string& path = paths_.at(file);
  if (const auto fault = read_faults.find(path); fault != read_faults.end()) return fault->second;
  const std::string& content = files.at(path);
  // Reading at or past the end gives 0 bytes, not a fault. It also keeps the unsigned subtraction
  // below from wrapping: 10 bytes read at offset 8 into a buffer of 4 give 2.
  if (offset >= content.size()) return std::size_t{0};
  const std::size_t count = std::min(into.size(), content.size() - offset);
  std::memcpy(into.data(), content.data() + offset, count);
  return count;
}

Result<void, IoFault> FakeFileServices::Close(Handle file) {
  const std::lock_guard lock(mutex_);
  ++closes;
  // The handle is gone even when close_fault makes the call report failure.
  open_handles.erase(file);
  paths_.erase(file);
  if (close_fault) return *close_fault;
  return {};
}

Status FakeFileServices::MoveWithoutReplacing(const std::string&, const std::string&) {
  return SystemError{ENOSYS};  // the title reader and Generate List never move a file
}

Result<FileServices::OpenedFolder, SystemError> FakeFileServices::OpenFolder(const std::string&) {
  return SystemError{ENOSYS};
}

Result<FileServices::EntryStatus, SystemError> FakeFileServices::StatusIn(Handle,
                                                                          const std::string&) {
  return SystemError{ENOSYS};
}

Status FakeFileServices::MoveWithoutReplacingAt(const NameInFolder&, const NameInFolder&) {
  return SystemError{ENOSYS};
}

}  // namespace vellicor::testing
