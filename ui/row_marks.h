// What a run made of each row's file, marked on the two lists: a failed move with its
// reason, a file left alone (no new name, or the name it has).
#pragma once

#include "rename/files/move_report.h"
#include "ui/row_list_view.h"

namespace vellicor::ui {

void MarkRows(const MoveReport& report, RowListView& sources, RowListView& new_names);

void ClearMarks(RowListView& sources, RowListView& new_names);

}  // namespace vellicor::ui
