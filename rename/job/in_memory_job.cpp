/*
 * Holds a job's lists in row stores, with a selection that is either an existing row or kNoRow.
 * Row numbers come in as int and pass one range check before they index a store. Notices and
 * progress reports go on to callbacks, which may be unset.
 */
#include "rename/job/in_memory_job.h"

#include "rename/base/errors.h"

namespace vellicor {

MemoryRowList::MemoryRowList(const std::vector<std::string>& rows) {
  for (const std::string& row : rows) rows_.Append(row);
}

std::vector<std::string> MemoryRowList::Rows() const {
  std::vector<std::string> rows;
  rows.reserve(rows_.Size());
  for (std::size_t row = 0; row < rows_.Size(); ++row) rows.push_back(rows_.At(row));
  return rows;
}

// Tested while still signed: -1 cast to size_t first would become a huge index.
bool MemoryRowList::IsRow(int row) const { return row >= 0 && row < RowCount(); }

int MemoryRowList::RowCount() const { return static_cast<int>(rows_.Size()); }

std::string MemoryRowList::RowText(int row) const {
  if (!IsRow(row)) throw RowIndexError();
  return rows_.At(static_cast<std::size_t>(row));
}

void MemoryRowList::AppendRow(const std::string& text) { rows_.Append(text); }

void MemoryRowList::ClearRows() {
  rows_.Clear();
  selected_ = kNoRow;
}

void MemoryRowList::ReplaceRow(int row, const std::string& text) {
  if (!IsRow(row)) throw RowIndexError();
  rows_.Replace(static_cast<std::size_t>(row), text);
}

// A number out of range is ignored here, whereas RowText and ReplaceRow throw.
void MemoryRowList::RemoveRow(int row) {
  if (!IsRow(row)) return;
  rows_.Remove(static_cast<std::size_t>(row));
  // As a list view does: the selected row goes with it, a later one moves up.
  if (selected_ == row) {
    selected_ = kNoRow;
  } else if (selected_ > row) {
    // With row 3 selected, removing row 1 makes it row 2, the same text.
    --selected_;
  }
}

void MemoryRowList::SelectRow(int row) { selected_ = IsRow(row) ? row : kNoRow; }

InMemoryJob::InMemoryJob(FileServices& files, const JournalFolder* journals)
    : files_(files), journals_(journals) {}

void InMemoryJob::ShowNotice(const UserText& text) {
  // Recorded before the callback runs, so the notice is kept even if that throws.
  notices_.push_back(text.English());
  if (on_notice_) on_notice_(text);
}

void InMemoryJob::ReportProgress(int rows_done, int rows_total) {
  if (on_progress_) on_progress_(rows_done, rows_total);
}

void InMemoryJob::ShowFolder(std::string folder, const std::vector<std::string>& file_names) {
  folder_ = std::move(folder);
  // Replaces the whole list, so its selection is dropped too.
  module_files_ = MemoryRowList(file_names);
}

}  // namespace vellicor
