// A row list's texts, top to bottom, to compare with the rows a test expects.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "rename/base/row_list.h"

namespace vellicor::testing {

inline std::vector<std::string> RowsOf(const RowList& list) {
  std::vector<std::string> rows;
  rows.reserve(static_cast<std::size_t>(list.RowCount()));
  for (int row = 0; row < list.RowCount(); ++row) rows.push_back(list.RowText(row));
  return rows;
}

}  // namespace vellicor::testing
