/*
 * Counts the entries of open folders by folded name. The first question about a folder reads it,
 * later moves adjust its counts, and a forgotten folder is read anew when next asked about; one
 * mutex guards the tables throughout.
 */
#include "rename/files/known_folder_names.h"

#include <utility>
#include <vector>

#include "rename/files/letter_case.h"

namespace vellicor {

std::optional<std::size_t> KnownFolderNames::SpellingsIn(SystemCalls& calls, int folder,
                                                         std::string_view name) {
  const std::lock_guard lock(mutex_);
  auto known = folders_.find(folder);
  if (known == folders_.end()) {
    const auto read = calls.ReadFolder(folder);
    // A failed read is not stored, so the next question tries again.
    if (!read) return std::nullopt;
    Spellings spellings;
    spellings.reserve(read.value().size());
    for (const DirectoryEntry& entry : read.value()) ++spellings[FoldedName(entry.name)];
    known = folders_.emplace(folder, std::move(spellings)).first;
  }
  const auto spelled = known->second.find(FoldedName(name));
  return spelled == known->second.end() ? 0 : spelled->second;
}

void KnownFolderNames::Moved(int from_folder, std::string_view from_name, int to_folder,
                             std::string_view to_name) {
  const std::lock_guard lock(mutex_);
  if (const auto from = folders_.find(from_folder); from != folders_.end()) {
    const auto spelled = from->second.find(FoldedName(from_name));
    if (spelled == from->second.end()) {
      folders_.erase(from);  // a name moved that the folder was not read with: read it again
    } else if (--spelled->second == 0) {
      from->second.erase(spelled);
    }
  }
  // Looked up only now: if both folders are the same and its table was just dropped, the new name
  // must not start a partial one.
  if (const auto to = folders_.find(to_folder); to != folders_.end()) {
    ++to->second[FoldedName(to_name)];
  }
}

// Tables are keyed by descriptor, and the system reuses closed numbers: one kept past the close
// could answer for another folder.
void KnownFolderNames::Forget(int folder) {
  const std::lock_guard lock(mutex_);
  folders_.erase(folder);
}

void KnownFolderNames::ForgetAll() {
  const std::lock_guard lock(mutex_);
  folders_.clear();
}

}  // namespace vellicor
