// File services that judge names as a case-insensitive file system does: a
// target is taken when its folder holds any other entry of the same name
// without regard to ASCII letter case. The moves themselves are real.
#pragma once

#include <strings.h>

#include <filesystem>

#include "rename/posix_file_services.h"

namespace vellicor::testing {

class CaseInsensitiveFiles final : public FileServices {
 public:
  std::variant<Handle, IoFault> OpenForReading(const std::string& path) override {
    return SystemFileServices().OpenForReading(path);
  }
  std::variant<std::size_t, IoFault> ReadAt(Handle file, std::span<std::byte> into,
                                            std::uint64_t offset) override {
    return SystemFileServices().ReadAt(file, into, offset);
  }
  std::variant<std::monostate, IoFault> Close(Handle file) override {
    return SystemFileServices().Close(file);
  }
  int MoveWithoutReplacing(const std::string& from, const std::string& to) override {
    const std::filesystem::path source(from);
    const std::filesystem::path target(to);
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(target.parent_path(), error)) {
      const std::string name = entry.path().filename().string();
      const bool is_source = entry.path() == source;
      if (!is_source && ::strcasecmp(name.c_str(), target.filename().c_str()) == 0) {
        return EEXIST;
      }
    }
    return SystemFileServices().MoveWithoutReplacing(from, to);
  }
};

}  // namespace vellicor::testing
