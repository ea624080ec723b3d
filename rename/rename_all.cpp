// Rename All Files: moves every file of the source list to the path in the
// same row of the new-name list and ends the job.
#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

#include "rename/file_services.h"
#include "rename/job.h"
#include "rename/run_journal.h"

namespace vellicor {

namespace {

struct Row {
  std::string current_path;
  std::string new_path;
  bool Moves() const { return new_path != current_path; }
};

// The rows are read before the first move, so that the journal holds the
// whole plan. A row that cannot be read ends the run there, after the rows
// above it have been moved, just as reading row by row would.
std::vector<Row> ReadRows(Job& job, int row_count, std::exception_ptr& unreadable) {
  RowList& sources = job.ListBox1();
  RowList& new_names = job.ListBox2();
  std::vector<Row> rows;
  rows.reserve(static_cast<std::size_t>(row_count));
  try {
    for (int row = 0; row < row_count; ++row) {
      std::string new_path = new_names.RowText(row);
      rows.push_back({sources.RowText(row), std::move(new_path)});
    }
  } catch (...) {
    unreadable = std::current_exception();
  }
  return rows;
}

std::unique_ptr<RunJournal> BeginJournal(Job& job, const std::vector<Row>& rows) {
  const JournalFolder* folder = job.RunJournals();
  if (folder == nullptr) return nullptr;
  std::vector<PlannedMove> plan;
  for (const Row& row : rows) {
    if (row.Moves()) plan.push_back({row.current_path, row.new_path});
  }
  if (plan.empty()) return nullptr;
  std::string why_not;
  auto journal = RunJournal::Begin(*folder, plan, why_not);
  if (journal == nullptr) job.ShowNotice("This run cannot be undone: " + why_not + ".");
  return journal;
}

}  // namespace

void Button6Click(Job& job) {
  // The done phase starts before the first move, so no second run can start.
  job.SetButtonEnabled(JobButton::Button5, false);
  job.SetButtonEnabled(JobButton::Button6, false);

  // Source rows past the end of the new-name list have no new path: left alone.
  const int row_count = job.ListBox2().RowCount();
  std::exception_ptr unreadable;
  const std::vector<Row> rows = ReadRows(job, row_count, unreadable);
  const auto journal = BeginJournal(job, rows);
  std::int32_t moved = 0;
  std::size_t entry = 0;
  for (std::size_t row = 0; row < rows.size(); ++row) {
    const Row& paths = rows[row];
    if (paths.Moves()) {
      if (job.Files().MoveWithoutReplacing(paths.current_path, paths.new_path) == 0) {
        ++moved;
        if (journal) journal->Moved(entry);
      } else {
        job.ShowNotice("Error Converting " + paths.current_path + " InTo " + paths.new_path);
      }
      ++entry;
    }
    job.ReportProgress(static_cast<int>(row) + 1, row_count);
  }
  if (journal) journal->Finish();
  if (unreadable) std::rethrow_exception(unreadable);
  job.ShowNotice(std::to_string(moved) + " Files Renamed.");
}

}  // namespace vellicor
