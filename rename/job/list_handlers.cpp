// Add, Clear and the two handlers that link the selections of the lists.
#include <unordered_set>

#include "rename/job/job.h"

namespace vellicor {

namespace {

// A file listed twice would only fail its second move, so each path is listed once.
std::unordered_set<std::string> ListedRows(const RowList& sources) {
  std::unordered_set<std::string> listed;
  const int count = sources.RowCount();
  listed.reserve(static_cast<std::size_t>(count));
  for (int row = 0; row < count; ++row) listed.insert(sources.RowText(row));
  return listed;
}

}  // namespace

void AddPaths(Job& job, const std::vector<std::string>& paths) {
  RowList& sources = job.Sources();
  std::unordered_set<std::string> listed = ListedRows(sources);
  for (const std::string& path : paths) {
    if (listed.insert(path).second) sources.AppendRow(path);
  }
}

void AddFolder(Job& job) {
  const RowList& names = job.ModuleFiles();
  const int count = names.RowCount();
  if (count == 0) return;
  RowList& sources = job.Sources();
  // The names of one folder differ, so only a row listed before can repeat a path; the
  // first Add of a job has none to look at.
  const std::unordered_set<std::string> listed = ListedRows(sources);
  // The separator goes in also after a root folder text, which already ends
  // in one: later steps and the file system accept the doubled separator.
  std::string path = job.CurrentFolderText() + kFolderSeparator;
  const std::size_t prefix = path.size();
  for (int row = 0; row < count; ++row) {
    path.resize(prefix);
    path += names.RowText(row);
    if (!listed.contains(path)) sources.AppendRow(path);
  }
}

void ClearSources(Job& job) {
  job.Sources().ClearRows();
  if (job.Phase() == JobPhase::kCollecting && job.NewNames().RowCount() == 0) return;
  // Later in the job, or after a Generate List that stopped, Clear starts a new one, as the
  // window starts.
  job.NewNames().ClearRows();
  job.SetCorrectionText(kStartCorrectionText);
  job.SetPhase(JobPhase::kCollecting);
}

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
