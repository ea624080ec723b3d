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

}  // namespace

void ListedPaths::Clear() {
  places_ = {};
  rows_taken_ = 0;
}

void ListedPaths::Grow() {
  std::vector<std::uint64_t> old = std::move(places_);
  places_.assign(std::max<std::size_t>(64, old.size() * 2), 0);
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
  // At most three quarters full: a look-up that misses still ends soon, and a million rows
  // take 16 MiB.
  if (4 * (static_cast<std::size_t>(rows_taken_) + 1) > 3 * places_.size()) Grow();
  const std::size_t mask = places_.size() - 1;
  const std::uint64_t upper = hash >> kHashShift;
  std::size_t place = upper & mask;
  while (places_[place] != 0) place = (place + 1) & mask;
  places_[place] = (upper << kHashShift) | (static_cast<std::uint64_t>(row) + 1);
  ++rows_taken_;
}

bool ListedPaths::Contains(const RowList& rows, const std::string& path, std::uint64_t hash) const {
  if (places_.empty()) return false;
  const std::size_t mask = places_.size() - 1;
  const std::uint64_t upper = hash >> kHashShift;
  for (std::size_t place = upper & mask; places_[place] != 0; place = (place + 1) & mask) {
    const std::uint64_t entry = places_[place];
    if ((entry >> kHashShift) != upper) continue;
    const int row = static_cast<int>((entry & kRowMask) - 1);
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

bool ListedPaths::AppendIfNew(RowList& rows, const std::string& path) {
  CatchUp(rows);
  const std::uint64_t hash = HashOf(path);
  if (Contains(rows, path, hash)) return false;
  rows.AppendRow(path);
  Insert(hash, rows_taken_);
  return true;
}

}  // namespace vellicor
