// Numbering of new names that clash with earlier rows of the new-name list.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "rename/titles/module_format.h"

namespace vellicor {

// Gives the stem "2" after "2" before the extension until the name equals no
// earlier row, without comparing it with every earlier row. Every generated
// name ends in the extension of its module's format, and clash numbers go
// right before it.
//
// A text ending in an extension is "root" + "2" * count + extension, with a
// root that does not end in "2", in exactly one way. Each "2" inserted only
// raises the count, so the only rows that matter are those of the same root
// and extension, and each inserted "2" costs one look-up of root, extension
// and count in a hash set.
//
// Generate List runs it once per row of folders of 100,000 files, so it keeps
// its keys in one flat table and their texts in one buffer: a handful of
// allocations per run instead of several per row.
class ClashIndex {
 public:
  // The stem (folder and cleaned title) with as few "2"s as make it differ
  // from every earlier row, followed by the format's extension.
  std::string NumberedName(std::string_view stem, ModuleFormat format) const;

  // Records the text of the next row of the new-name list, whatever it is.
  void AddRow(std::string_view row_text);

 private:
  // One root, extension and count that an earlier row holds.
  struct Key {
    std::size_t hash = 0;
    std::size_t root_offset = 0;  // in roots_
    std::uint32_t root_length = 0;
    std::uint32_t count = 0;
    ModuleFormat format = ModuleFormat::kIt;  // whose extension the text ends in
    bool used = false;                        // false: an empty place in the table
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
  void Grow();

  std::vector<Key> table_;  // open addressing; its size is a power of two
  std::size_t keys_ = 0;
  std::string roots_;
};

}  // namespace vellicor
