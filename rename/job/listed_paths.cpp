/*
 * Tells whether a path is already in a row list by a hash table that holds row numbers instead of
 * text. AppendIfNew first lets CatchUp take in rows not yet seen, then probes with Contains, and
 * appends and inserts only on a miss. The upper half of the hash both picks the first place and
 * filters entries, so Grow can place them again without reading a row.
 */
#include "rename/job/listed_paths.h"

#include <algorithm>
#include <functional>
#include <string_view>

namespace vellicor {

namespace {

constexpr int kHashShift = 32;
constexpr std::uint64_t kRowMask = (std::uint64_t{1} << kHashShift) - 1;

std::uint64_t HashOf(std::string_view path) {
  // Mixed, so that the lower bits that choose a place and the upper ones that are kept differ.
  std::uint64_t mixed = std::hash<std::string_view>{}(path);
  mixed ^= mixed >> 33;
  mixed *= 0xff51afd7ed558ccdULL;
  mixed ^= mixed >> 33;
  return mixed;
}

// More than three quarters full: a look-up that misses would no longer end soon.
bool Crowded(std::size_t rows, std::size_t places) { return 4 * rows > 3 * places; }

}  // namespace

void ListedPaths::Clear() {
  places_ = {};
  rows_taken_ = 0;
}

void ListedPaths::Reserve(std::size_t rows) {
  if (!Crowded(rows, places_.size())) return;
  // Starts from at least 64, since doubling zero would never end; 100 rows go past 128 to 256, as
  // 4 * 100 is still above 3 * 128.
  std::size_t places = std::max<std::size_t>(64, places_.size());
  while (Crowded(rows, places)) places *= 2;
  Grow(places);
}

void ListedPaths::Grow(std::size_t places) {
  std::vector<std::uint64_t> old = std::move(places_);
  places_.assign(places, 0);
  const std::size_t mask = places_.size() - 1;
  for (const std::uint64_t entry : old) {
    if (entry == 0) continue;
    // The lower bits of the hash are not kept; the upper half chooses the place after a grow.
    std::size_t place = (entry >> kHashShift) & mask;
    while (places_[place] != 0) place = (place + 1) & mask;
    places_[place] = entry;
  }
}

void ListedPaths::Insert(std::uint64_t hash, int row) {
  // A million rows take 16 MiB.
  if (Crowded(static_cast<std::size_t>(rows_taken_) + 1, places_.size())) {
    Grow(std::max<std::size_t>(64, places_.size() * 2));
  }
  const std::size_t mask = places_.size() - 1;
  const std::uint64_t upper = hash >> kHashShift;
  std::size_t place = upper & mask;
  while (places_[place] != 0) place = (place + 1) & mask;
  // Row 0 is stored as 1, so no entry equals the empty mark 0.
  places_[place] = (upper << kHashShift) | (static_cast<std::uint64_t>(row) + 1);
  ++rows_taken_;
}

bool ListedPaths::Contains(const RowList& rows, const std::string& path, std::uint64_t hash) const {
  if (places_.empty()) return false;
  const std::size_t mask = places_.size() - 1;
  const std::uint64_t upper = hash >> kHashShift;
  // At least a quarter of the places stay empty, so the probe meets a 0 and ends.
  for (std::size_t place = upper & mask; places_[place] != 0; place = (place + 1) & mask) {
    const std::uint64_t entry = places_[place];
    if ((entry >> kHashShift) != upper) continue;
    const int row = static_cast<int>((entry & kRowMask) - 1);
    // Equal upper halves do not prove equal paths, so a different text probes on.
    if (rows.RowText(row) == path) return true;
  }
  return false;
}

void ListedPaths::CatchUp(const RowList& rows) {
  const int count = rows.RowCount();
  if (count < rows_taken_) Clear();
  while (rows_taken_ < count) {
    const int row = rows_taken_;
    Insert(HashOf(rows.RowText(row)), row);
  }
}

std::uint64_t ListedPaths::HashAhead(std::string_view path) const {
  const std::uint64_t hash = HashOf(path);
  if (!places_.empty()) {
    // A Grow before the look-up only wastes this prefetch; the hash stays valid.
    __builtin_prefetch(&places_[(hash >> kHashShift) & (places_.size() - 1)]);
  }
  return hash;
}

bool ListedPaths::AppendIfNew(RowList& rows, const std::string& path) {
  return AppendIfNew(rows, path, HashOf(path));
}

bool ListedPaths::AppendIfNew(RowList& rows, const std::string& path, std::uint64_t hash) {
  CatchUp(rows);
  if (Contains(rows, path, hash)) return false;
  rows.AppendRow(path);
  // After CatchUp, rows_taken_ is the row count before the append, hence the new row's number.
  Insert(hash, rows_taken_);
  return true;
}

}  // namespace vellicor
