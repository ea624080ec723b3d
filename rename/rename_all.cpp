// Rename All Files: moves every file of the source list to the path in the
// same row of the new-name list and ends the job.
#include <cstdint>

#include "rename/file_services.h"
#include "rename/job.h"

namespace vellicor {

void Button6Click(Job& job) {
  // The done phase starts before the first move, so no second run can start.
  job.SetButtonEnabled(JobButton::Button5, false);
  job.SetButtonEnabled(JobButton::Button6, false);

  std::int32_t moved = 0;
  RowList& sources = job.ListBox1();
  RowList& new_names = job.ListBox2();
  // Source rows past the end of the new-name list have no new path: left alone.
  const int row_count = new_names.RowCount();
  for (int row = 0; row < row_count; ++row) {
    const std::string new_path = new_names.RowText(row);
    const std::string current_path = sources.RowText(row);
    if (new_path != current_path) {
      if (job.Files().MoveWithoutReplacing(current_path, new_path) == 0) {
        ++moved;
      } else {
        job.ShowNotice("Error Converting " + current_path + " InTo " + new_path);
      }
    }
    job.ReportProgress(row + 1, row_count);
  }
  job.ShowNotice(std::to_string(moved) + " Files Renamed.");
}

}  // namespace vellicor
