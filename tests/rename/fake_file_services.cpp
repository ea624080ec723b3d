#include "tests/rename/fake_file_services.h"

#include <cerrno>
#include <cstring>

namespace vellicor::testing {

std::variant<FileServices::Handle, IoFault> FakeFileServices::OpenForReading(
    const std::string& path) {
  if (open_fault) return *open_fault;
  if (files.find(path) == files.end()) return IoFault{IoCondition::kFileMissing, ENOENT};
  ++opens;
  const Handle handle = next_handle_++;
  open_handles.insert(handle);
  paths_[handle] = path;
  return handle;
}

std::variant<std::size_t, IoFault> FakeFileServices::ReadAt(Handle file, std::span<std::byte> into,
                                                            std::uint64_t offset) {
  reads.push_back({into.size(), offset});
  if (read_fault) return *read_fault;
  const std::string& content = files.at(paths_.at(file));
  if (offset >= content.size()) return std::size_t{0};
  const std::size_t count = std::min(into.size(), content.size() - offset);
  std::memcpy(into.data(), content.data() + offset, count);
  return count;
}

std::variant<std::monostate, IoFault> FakeFileServices::Close(Handle file) {
  ++closes;
  open_handles.erase(file);
  paths_.erase(file);
  if (close_fault) return *close_fault;
  return std::monostate{};
}

int FakeFileServices::MoveWithoutReplacing(const std::string&, const std::string&) {
  return ENOSYS;  // the title reader and Generate List never move a file
}

}  // namespace vellicor::testing
