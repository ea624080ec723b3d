/*
 * Records the current folder before changing it, so that the destructor can return there; a failed
 * change throws and leaves the folder as it was.
 */
#include "tests/support/in_folder.h"

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace vellicor::testing {

InFolder::InFolder(const std::string& folder) : saved_(std::filesystem::current_path().native()) {
  if (::chdir(folder.c_str()) != 0) {
    throw std::system_error(errno, std::generic_category(), "chdir " + folder);
  }
}

InFolder::~InFolder() { static_cast<void>(::chdir(saved_.c_str())); }

}  // namespace vellicor::testing
