// Add, Clear and the two handlers that link the selections of the lists.
#include "rename/job/job.h"

namespace vellicor {

void AddFolder(Job& job) {
  const RowList& names = job.ModuleFiles();
  const int count = names.RowCount();
  if (count == 0) return;
  // The separator goes in also after a root folder text, which already ends
  // in one: later steps and the file system accept the doubled separator.
  const std::string prefix = job.CurrentFolderText() + kFolderSeparator;
  RowList& sources = job.Sources();
  for (int row = 0; row < count; ++row) sources.AppendRow(prefix + names.RowText(row));
}

void ClearSources(Job& job) { job.Sources().ClearRows(); }

void FollowSourceSelection(Job& job) {
  RowList& new_names = job.NewNames();
  if (new_names.RowCount() == 0) return;
  new_names.SelectRow(job.Sources().SelectedRow());
  job.SetCorrectionText(new_names.RowText(new_names.SelectedRow()));
}

void FollowNewNameSelection(Job& job) {
  RowList& new_names = job.NewNames();
  if (new_names.RowCount() == 0) return;
  job.Sources().SelectRow(new_names.SelectedRow());
  job.SetCorrectionText(new_names.RowText(new_names.SelectedRow()));
}

}  // namespace vellicor
