/*
 * Works out how many "2"s a new name needs to get past equal earlier rows. AddRow files rows under
 * their root and count of trailing "2"s, and NumberedName walks those counts upwards from the
 * stem's own.
 */
#include "rename/clash_numbering.h"

#include <algorithm>

namespace vellicor {

ClashIndex::Split ClashIndex::SplitStem(std::string_view stem) {
  // "a22" gives root "a" and count 2; "22" gives an empty root and count 2.
  const std::size_t root_length = stem.find_last_not_of('2') + 1;  // npos + 1 == 0
  return {stem.substr(0, root_length), stem.size() - root_length};
}

std::string ClashIndex::NumberedName(std::string_view stem) const {
  const Split split = SplitStem(stem);
  std::size_t twos = 0;
  const auto same_root = rows_.find(std::string(split.root));
  if (same_root != rows_.end()) {
    const auto& by_count = same_root->second;
    std::size_t next_row = 0;  // rows before it have been compared already
    // With a.IT as row 0 and a2.IT as row 1, stem "a" matches both and becomes a22.IT; with the
    // rows swapped, the walk stops after one match.
    for (std::size_t count = split.count; count < by_count.size(); ++count) {
      const std::vector<std::size_t>& rows = by_count[count];
      const auto match = std::lower_bound(rows.begin(), rows.end(), next_row);
      if (match == rows.end()) break;
      next_row = *match + 1;
      ++twos;
    }
  }
  std::string name;
  name.reserve(stem.size() + twos + kNewNameExtension.size());
  name.append(stem).append(twos, '2').append(kNewNameExtension);
  return name;
}

void ClashIndex::AddRow(std::string_view row_text) {
  // Rising numbers keep each vector sorted, as lower_bound requires.
  const std::size_t row = row_count_++;
  // A row without the extension can never equal a generated name.
  if (!row_text.ends_with(kNewNameExtension)) return;
  const Split split = SplitStem(row_text.substr(0, row_text.size() - kNewNameExtension.size()));
  auto& by_count = rows_[std::string(split.root)];
  if (by_count.size() <= split.count) by_count.resize(split.count + 1);
  by_count[split.count].push_back(row);
}

}  // namespace vellicor
