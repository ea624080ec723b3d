// Numbering of new names that clash with earlier rows of the new-name list.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "rename/titles/module_format.h"

namespace vellicor {

// Gives the same result as comparing a new name with every earlier row in row
// order and inserting "2" before the extension at each equal row, but without
// the scan over all earlier rows. Every generated name ends in the extension of
// its module's format, and clash numbers go right before it.
//
// A text ending in an extension is "root" + "2" * count + extension, with a
// root that does not end in "2", in exactly one way. Each "2" inserted only
// raises the count, so the rows that can still match are those of the same
// root and extension, and the next match is the first row after the last one
// matched whose count is the current count. The index keeps, per root,
// extension and count, the row numbers in ascending order, so each inserted "2"
// costs one look-up.
//
// Generate List runs it once per row of folders of 100,000 files, so it keeps
// its keys in one flat table and their texts in one buffer: a handful of
// allocations per run instead of several per row.
class ClashIndex {
 public:
  // The stem (folder and cleaned title) with one "2" for each earlier row
  // that equals it when compared, followed by the format's extension.
  std::string NumberedName(std::string_view stem, ModuleFormat format) const;

  // Records the text of the next row of the new-name list, whatever it is.
  void AddRow(std::string_view row_text);

 private:
  using Row = std::uint32_t;
  static constexpr Row kNoRow = UINT32_MAX;

  // One root, extension and count, with the rows of that text in ascending
  // order: the first inline, any further ones in a list of their own, since
  // most names stand in one row.
  struct Key {
    std::size_t hash = 0;
    std::size_t root_offset = 0;  // in roots_
    std::uint32_t root_length = 0;
    std::uint32_t count = 0;
    ModuleFormat format = ModuleFormat::kIt;  // whose extension the text ends in
    Row first_row = kNoRow;                   // kNoRow: an empty place in the table
    Row more_rows = kNoRow;                   // index into more_rows_, or kNoRow
  };

  struct Split {
    std::string_view root;
    std::size_t count;
  };
  static Split SplitStem(std::string_view stem);
  static std::size_t HashOf(std::size_t root_hash, std::size_t count, ModuleFormat format);
  std::string_view RootOf(const Key& key) const;

  // The place of the key, or the empty place where it would go.
  std::size_t PlaceOf(std::string_view root, std::size_t count, ModuleFormat format,
                      std::size_t hash) const;
  // The first row of the key at or after `from`, or kNoRow.
  Row FirstRowFrom(const Key& key, Row from) const;
  void Grow();

  std::vector<Key> table_;  // open addressing; its size is a power of two
  std::size_t keys_ = 0;
  std::string roots_;
  std::vector<std::vector<Row>> more_rows_;
  Row row_count_ = 0;
};

}  // namespace vellicor
