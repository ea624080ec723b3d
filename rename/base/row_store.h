// The rows of a list, kept compactly: a row's folder part (up to its last separator) once for
// each run of rows that share it, and the rest of each row in large blocks. A million paths
// cost their names and 16 bytes each, instead of a string object, an allocation and the
// folder's bytes again for every row.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vellicor {

class RowStore {
 public:
  std::size_t Size() const { return rows_.size(); }
  // Only for a row below Size().
  std::string At(std::size_t row) const;
  // Appends the row's text to `text`. Only for a row below Size().
  void AppendTo(std::size_t row, std::string& text) const;
  void Append(std::string_view text);
  // Only for a row below Size(). The old bytes stay unused until Clear.
  void Replace(std::size_t row, std::string_view text);
  // Only for a row below Size(). Its bytes stay unused until Clear.
  void Remove(std::size_t row);
  // Gives the memory back too.
  void Clear();

 private:
  struct Row {
    std::uint32_t folder;  // in folder_ends_
    std::uint32_t block;   // in blocks_
    std::uint32_t offset;  // in the block
    std::uint32_t length;  // of the rest, after the folder part
  };

  // The folder part's index: the last one when it is the same, else a new one.
  std::uint32_t FolderOf(std::string_view folder_part);
  // Where the rest of a row now stands.
  Row Stored(std::string_view text);

  std::vector<Row> rows_;
  std::string folders_;                   // every folder part, one after the other
  std::vector<std::size_t> folder_ends_;  // in folders_
  // Each reserved once and never grown past it, so that no block is ever copied.
  std::vector<std::string> blocks_;
};

}  // namespace vellicor
