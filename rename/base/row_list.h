// A list of path rows as the handlers see it, whichever control or container holds it.
#pragma once

#include <string>

namespace vellicor {

// Paths are byte strings from the directory read to the move; never decoded.
#ifdef _WIN32
inline constexpr char kFolderSeparator = '\\';
#else
inline constexpr char kFolderSeparator = '/';
#endif

// A row index: rows count from 0, -1 means no row is selected.
inline constexpr int kNoRow = -1;

// The list operations. RowText and ReplaceRow at an index that is not a row
// throw RowIndexError and change nothing; AppendRow and ReplaceRow throw
// RowInsertError when the list cannot store the text.
class RowList {
 public:
  virtual ~RowList() = default;
  virtual int RowCount() const = 0;
  virtual std::string RowText(int row) const = 0;
  virtual void AppendRow(const std::string& text) = 0;
  virtual void ClearRows() = 0;
  virtual void ReplaceRow(int row, const std::string& text) = 0;
  // Takes the row out, the rows after it move up; an index that is not a row changes nothing.
  // By default through the operations above, which reads every row again: the lists the
  // window and the job keep take it out in place.
  virtual void RemoveRow(int row);
  virtual int SelectedRow() const = 0;
  // Never runs a click handler. An index past the last row leaves no row selected.
  virtual void SelectRow(int row) = 0;
};

}  // namespace vellicor
