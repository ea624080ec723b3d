// What each file of a run's plan was when it was examined, kept for the check before its
// move: a million entries at 32 bytes each, where the whole FileIdentity (with its birth
// time, which the check does not compare) would take 72.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "rename/journal/journal_format.h"

namespace vellicor {

class PlannedIdentities {
 public:
  // Room for a plan of `count` entries, none of them examined yet.
  void Reserve(std::size_t count) { entries_.assign(count, Packed{}); }

  // Safe from several threads at once, each for entries of its own.
  void Record(std::size_t entry, const FileIdentity& identity);
  // Whether `found` is the file that was examined for the entry, as FileIdentity's == tells;
  // true when nothing was examined.
  bool StillMatches(std::size_t entry, const std::optional<FileIdentity>& found) const;

 private:
  // The device and nanoseconds fit 32 bits on Linux; an identity that does not is kept aside
  // whole, so that nothing of it is lost.
  static constexpr std::uint32_t kNotExamined = 0xFFFFFFFF;
  static constexpr std::uint32_t kKeptAside = 0xFFFFFFFE;
  struct Packed {
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t seconds = 0;
    std::uint32_t nanoseconds = kNotExamined;
    std::uint32_t device = 0;
  };
  static_assert(sizeof(Packed) == 32);

  std::vector<Packed> entries_;
  mutable std::mutex aside_mutex_;
  std::map<std::size_t, FileIdentity> aside_;
};

}  // namespace vellicor
