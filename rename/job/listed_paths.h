// The paths of the source list as a set, kept as rows are added, so that an Add looks at its
// own files only, whatever is listed already. It holds no copy of a path: one place per row
// with part of the path's hash, and a row's bytes are read back from the list only when that
// part matches.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "rename/base/row_list.h"

namespace vellicor {

class ListedPaths {
 public:
  // Appends `path` to `rows` unless a row of `rows` holds it already; whether it did. Rows
  // that reached `rows` some other way since the last call are taken in first (a list that
  // got shorter, anew), so the set is never behind the list.
  bool AppendIfNew(RowList& rows, const std::string& path);
  // The same for a path whose HashAhead this is.
  bool AppendIfNew(RowList& rows, const std::string& path, std::uint64_t hash);
  // A path's hash, with its place asked of the memory already: the look-ups of a folder's
  // files, each hashed ahead, wait for the memory together instead of one after the other.
  std::uint64_t HashAhead(std::string_view path) const;
  // Room for `rows` rows in all, so that adding up to that many moves no place again.
  void Reserve(std::size_t rows);
  // The list was emptied, or the set is not needed for a while: gives the memory back, and
  // the next call takes in every row again.
  void Clear();

 private:
  void CatchUp(const RowList& rows);
  void Insert(std::uint64_t hash, int row);
  bool Contains(const RowList& rows, const std::string& path, std::uint64_t hash) const;
  // At least `places` places, a power of two, every row in its place again.
  void Grow(std::size_t places);

  // Open addressing, a power of two long: the upper half of the hash and the row plus one; 0
  // is an empty place.
  std::vector<std::uint64_t> places_;
  int rows_taken_ = 0;
};

}  // namespace vellicor
