// Add, Clear and the two handlers that link the selections of the lists.
#include <algorithm>
#include <array>
#include <string_view>

#include "rename/job/job.h"

namespace vellicor {

// A file listed twice would only fail its second move, so each path is listed once.
void AddPaths(Job& job, const std::vector<std::string>& paths) {
  RowList& sources = job.Sources();
  ListedPaths& listed = job.Listed();
  for (const std::string& path : paths) {
    (void)listed.AppendIfNew(sources, path);  // a path listed already is simply not added
  }
}

namespace {

// Each name of the folder, appended to the folder by `append_name(i, path)`, as a path.
template <typename AppendName>
void AddNamesInFolder(Job& job, const std::string& folder, std::size_t count,
                      const AppendName& append_name) {
  if (count == 0) return;
  RowList& sources = job.Sources();
  ListedPaths& listed = job.Listed();
  // The separator goes in also after a root folder text, which already ends
  // in one: later steps and the file system accept the doubled separator.
  const std::string prefix = folder + kFolderSeparator;
  // A few paths at a time, hashed ahead of their look-ups.
  constexpr std::size_t kAhead = 16;
  std::string paths;
  std::array<std::size_t, kAhead + 1> starts{};
  std::array<std::uint64_t, kAhead> hashes{};
  std::string path;
  for (std::size_t first = 0; first < count; first += kAhead) {
    const std::size_t batch = std::min(kAhead, count - first);
    paths.clear();
    for (std::size_t i = 0; i < batch; ++i) {
      paths += prefix;
      append_name(first + i, paths);
      starts[i + 1] = paths.size();
      hashes[i] =
          listed.HashAhead(std::string_view(paths).substr(starts[i], starts[i + 1] - starts[i]));
    }
    for (std::size_t i = 0; i < batch; ++i) {
      path.assign(paths, starts[i], starts[i + 1] - starts[i]);
      // A path listed already is simply not added.
      (void)listed.AppendIfNew(sources, path, hashes[i]);
    }
  }
}

}  // namespace

void AddFolderFiles(Job& job, const std::string& folder, const std::vector<std::string>& names) {
  AddNamesInFolder(job, folder, names.size(),
                   [&names](std::size_t i, std::string& path) { path += names[i]; });
}

void AddFolderFiles(Job& job, const std::string& folder, const RowStore& names, std::size_t first,
                    std::size_t count) {
  // The names after these are most likely added next, in the Adds of their own folders.
  job.Listed().Reserve(static_cast<std::size_t>(job.Sources().RowCount()) + names.Size() - first);
  AddNamesInFolder(job, folder, count,
                   [&](std::size_t i, std::string& path) { names.AppendTo(first + i, path); });
}

void AddFolder(Job& job) {
  const RowList& module_files = job.ModuleFiles();
  const int count = module_files.RowCount();
  std::vector<std::string> names;
  names.reserve(static_cast<std::size_t>(count));
  for (int row = 0; row < count; ++row) names.push_back(module_files.RowText(row));
  AddFolderFiles(job, job.CurrentFolderText(), names);
}

void ClearSources(Job& job) {
  job.Sources().ClearRows();
  job.Listed().Clear();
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
