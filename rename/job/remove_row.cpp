// Delete: one row taken out of a job before it runs.
#include <algorithm>

#include "rename/job/job.h"

namespace vellicor {

void RemoveSelectedRow(Job& job) {
  if (!Allows(job.Phase(), JobAction::kRemoveRow)) return;
  RowList& sources = job.Sources();
  RowList& new_names = job.NewNames();
  // A selection in the source list wins over one in the new names.
  const int row = sources.SelectedRow() != kNoRow ? sources.SelectedRow() : new_names.SelectedRow();
  if (row == kNoRow || row >= sources.RowCount()) return;
  sources.RemoveRow(row);
  new_names.RemoveRow(row);
  // The row that moved up is selected next, or the new last one: of five rows, removing row 4
  // selects row 3.
  const int selected = std::min(row, sources.RowCount() - 1);
  sources.SelectRow(selected);
  // The new-name list can be shorter than the source list.
  if (selected == kNoRow || selected >= new_names.RowCount()) {
    new_names.SelectRow(kNoRow);
    return;
  }
  new_names.SelectRow(selected);
  job.SetCorrectionText(new_names.RowText(selected));
}

}  // namespace vellicor
