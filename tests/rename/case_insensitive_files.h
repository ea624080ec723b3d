// File services that judge names as a case-insensitive file system does: a
// target is taken when its folder holds any other entry of the same name
// without regard to ASCII letter case. The moves themselves are real.
#pragma once

#include <strings.h>

#include <filesystem>

#include "tests/rename/moving_files.h"

namespace vellicor::testing {

class CaseInsensitiveFiles final : public MovingFiles {
 public:
  Status MoveWithoutReplacing(const std::string& from, const std::string& to) override {
    const std::filesystem::path source(from);
    const std::filesystem::path target(to);
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(target.parent_path(), error)) {
      const std::string name = entry.path().filename().string();
      const bool is_source = entry.path() == source;
      if (!is_source && ::strcasecmp(name.c_str(), target.filename().c_str()) == 0) {
        return SystemError{EEXIST};
      }
    }
    return SystemFileServices().MoveWithoutReplacing(from, to);
  }
};

}  // namespace vellicor::testing
