/*
 * Removes a row by copying out the others, clearing the list and appending them again in their
 * order.
 */
#include "rename/base/row_list.h"

#include <vector>

namespace vellicor {

void RowList::RemoveRow(int row) {
  const int count = RowCount();
  if (row < 0 || row >= count) return;
  // Filled before ClearRows, after which the rows can no longer be read.
  std::vector<std::string> kept;
  kept.reserve(static_cast<std::size_t>(count - 1));
  for (int at = 0; at < count; ++at) {
    if (at != row) kept.push_back(RowText(at));
  }
  ClearRows();
  for (const std::string& text : kept) AppendRow(text);
}

}  // namespace vellicor
