// Numbering of new names that clash with earlier rows of the new-name list.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vellicor {

// Every generated new name ends with this; clash numbers go right before it.
inline constexpr std::string_view kNewNameExtension = ".IT";

// Gives the same result as comparing a new name with every earlier row in row
// order and inserting "2" before the extension at each equal row, but without
// the scan over all earlier rows.
//
// A text ending in the extension is "root" + "2" * count + extension, with a
// root that does not end in "2", in exactly one way. Each "2" inserted only
// raises the count, so the rows that can still match are those of the same
// root, and the next match is the first row after the last one matched whose
// count is the current count. The index keeps, per root and count, the row
// numbers in ascending order, so each inserted "2" costs one look-up.
class ClashIndex {
 public:
  // The stem (folder and cleaned title) with one "2" for each earlier row
  // that equals it when compared, followed by the extension.
  std::string NumberedName(std::string_view stem) const;

  // Records the text of the next row of the new-name list, whatever it is.
  void AddRow(std::string_view row_text);

 private:
  struct Split {
    std::string_view root;
    std::size_t count;
  };
  static Split SplitStem(std::string_view stem);

  // root -> count -> ascending row numbers. A count is at most the length of
  // a row, so counts index a vector.
  std::unordered_map<std::string, std::vector<std::vector<std::size_t>>> rows_;
  std::size_t row_count_ = 0;
};

}  // namespace vellicor
