// The names of open folders as a file system that ignores letter case compares them, each
// folder read once and kept up to date with the moves made in it: many changes of letter case
// in one folder read it once between them, not once each.
#pragma once

#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "rename/files/system_calls.h"

namespace vellicor {

class KnownFolderNames {
 public:
  // How many entries the open folder holds under a spelling of the name, from its names read
  // on the first question about it; nothing where the folder cannot be read.
  std::optional<std::size_t> SpellingsIn(SystemCalls& calls, int folder, std::string_view name);

  // A move made: the name left the one folder and the other name came into the other.
  void Moved(int from_folder, std::string_view from_name, int to_folder, std::string_view to_name);

  // What the folder holds is no longer known (it is closed, or a move in it ended unclearly):
  // the next question reads it again.
  void Forget(int folder);
  void ForgetAll();

 private:
  // Entries under each folded spelling, of each folder read.
  using Spellings = std::unordered_map<std::string, std::size_t>;

  std::mutex mutex_;  // a file read on another thread is closed through the same services
  std::unordered_map<int, Spellings> folders_;
};

}  // namespace vellicor
