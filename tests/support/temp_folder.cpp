#include "tests/support/temp_folder.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace vellicor::testing {

TempFolder::TempFolder(const std::string& base) {
  std::string pattern =
      (base.empty() ? std::filesystem::temp_directory_path().string() : base) + "/vellicor-XXXXXX";
  if (::mkdtemp(pattern.data()) == nullptr) {
    throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
  }
  path_ = pattern;
}

TempFolder::~TempFolder() {
  // Tests take rights away from files and folders; give them back so that
  // everything can be removed.
  std::error_code ignored;
  for (auto it = std::filesystem::recursive_directory_iterator(path_, ignored);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
    if (!it->is_symlink(ignored)) {
      ::chmod(it->path().c_str(), S_IRWXU);
    }
  }
  ::chmod(path_.c_str(), S_IRWXU);
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace vellicor::testing
