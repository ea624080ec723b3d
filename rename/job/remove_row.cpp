// Delete: one row taken out of a job before it runs.
#include <algorithm>
#include <string>
#include <vector>

#include "rename/job/job.h"

namespace vellicor {

namespace {

// Through the operations every list has: a row is taken out once per key press, so reading
// the rows after it again costs what a user waits for, not what a run does.
void RemoveRow(RowList& list, int row) {
  const int count = list.RowCount();
  if (row < 0 || row >= count) return;
  std::vector<std::string> kept;
  kept.reserve(static_cast<std::size_t>(count - 1));
  for (int at = 0; at < count; ++at) {
    if (at != row) kept.push_back(list.RowText(at));
  }
  list.ClearRows();
  for (const std::string& text : kept) list.AppendRow(text);
}

}  // namespace

void RemoveSelectedRow(Job& job) {
  if (!Allows(job.Phase(), JobAction::kRemoveRow)) return;
  RowList& sources = job.Sources();
  RowList& new_names = job.NewNames();
  const int row = sources.SelectedRow() != kNoRow ? sources.SelectedRow() : new_names.SelectedRow();
  if (row == kNoRow || row >= sources.RowCount()) return;
  RemoveRow(sources, row);
  RemoveRow(new_names, row);
  const int selected = std::min(row, sources.RowCount() - 1);
  sources.SelectRow(selected);
  if (selected == kNoRow || selected >= new_names.RowCount()) {
    new_names.SelectRow(kNoRow);
    return;
  }
  new_names.SelectRow(selected);
  job.SetCorrectionText(new_names.RowText(selected));
}

}  // namespace vellicor
