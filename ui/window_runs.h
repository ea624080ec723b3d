// The runs a window made that its Undo can take back: by their journal's number, so that what
// other programs run meanwhile never stands in for them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "rename/base/row_list.h"
#include "rename/base/user_text.h"
#include "rename/files/move_report.h"

namespace vellicor::ui {

struct WindowRun {
  std::uint64_t number = 0;
  std::string folder;  // of the first file it moved
  std::size_t moved = 0;
};

// The run that Rename All Files over these rows has just made, as its report tells it; none
// when its journal does not let it be undone.
std::optional<WindowRun> RunOfReport(const MoveReport& report, const RowList& sources,
                                     const RowList& new_names);

// "Run 12: 19 files renamed in /home/me/Modules", for the box of its undo.
UserText RunWords(const WindowRun& run);

}  // namespace vellicor::ui
