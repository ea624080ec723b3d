/*
 * Packs what each planned file was when examined into small entries and later compares a fresh
 * look with them. Record fills an entry that Reserve must already have made; identities too large
 * to pack go whole into a map guarded by a mutex.
 */
#include "rename/journal/planned_identities.h"

namespace vellicor {

void PlannedIdentities::Record(std::size_t entry, const FileIdentity& identity) {
  Packed& packed = entries_[entry];
  const bool fits = identity.device <= UINT32_MAX && identity.modified.nanoseconds >= 0 &&
                    identity.modified.nanoseconds < kKeptAside;
  // Threads fill entries of their own without a lock, but they share this map.
  if (!fits) {
    const std::lock_guard lock(aside_mutex_);
    aside_[entry] = identity;
    packed.nanoseconds = kKeptAside;
    return;
  }
  packed.inode = identity.inode;
  packed.size = identity.size;
  packed.seconds = identity.modified.seconds;
  packed.nanoseconds = static_cast<std::uint32_t>(identity.modified.nanoseconds);
  packed.device = static_cast<std::uint32_t>(identity.device);
}

bool PlannedIdentities::StillMatches(std::size_t entry,
                                     const std::optional<FileIdentity>& found) const {
  if (entry >= entries_.size()) return true;
  const Packed& packed = entries_[entry];
  // Asked before `found`, so an unexamined entry matches even when its file is missing now.
  if (packed.nanoseconds == kNotExamined) return true;
  if (!found) return false;
  if (packed.nanoseconds == kKeptAside) {
    const std::lock_guard lock(aside_mutex_);
    return aside_.at(entry) == *found;
  }
  return found->device == packed.device && found->inode == packed.inode &&
         found->size == packed.size && found->modified.seconds == packed.seconds &&
         found->modified.nanoseconds == packed.nanoseconds;
}

}  // namespace vellicor
