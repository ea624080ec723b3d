// A folder of module files, a journal folder beside it, and the runs and
// undos of tests over them.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "rename/job/in_memory_job.h"
#include "rename/journal/journal_store.h"
#include "rename/files/posix_file_services.h"
#include "rename/journal/undo_run.h"
#include "tests/rename/correction_phase.h"
#include "tests/support/file_tree.h"
#include "tests/support/temp_folder.h"

namespace vellicor::testing {

struct UndoResult {
  UndoOutcome outcome;
  std::vector<std::pair<std::string, std::string>> failed;  // (new path, old path)
};

class RunFiles {
 public:
  explicit RunFiles(SystemCalls& calls = RealSystemCalls())
      : journals_{calls, state_ / "vellicor"} {}

  // A name in the folder, or an absolute path as it is.
  std::string At(const std::string& name) const {
    return name.starts_with('/') ? name : folder_ / name;
  }
  const std::string& Folder() const { return folder_.Path(); }
  JournalFolder& Journals() { return journals_; }
  std::string JournalPath(const std::string& name) const { return journals_.path + "/" + name; }

  // Module files of their own content each, so that a mix-up shows.
  void Make(const std::vector<std::string>& names) {
    for (const auto& name : names) WriteFile(At(name), "content of " + name);
  }

  // Rename All Files over rows of paths in the folder; returns the notices.
  std::vector<std::string> Run(const std::vector<std::string>& sources,
                               const std::vector<std::string>& new_names,
                               FileServices& files = SystemFileServices()) {
    std::vector<std::string> source_paths, new_paths;
    for (const auto& name : sources) source_paths.push_back(At(name));
    for (const auto& name : new_names) new_paths.push_back(At(name));
    InMemoryJob job(files, &journals_);
    EnterCorrectionPhase(job, source_paths, new_paths);
    RenameAll(job);
    return job.Notices();
  }

  UndoResult Undo(FileServices& files = SystemFileServices()) {
    UndoResult result;
    result.outcome = UndoLastRun(journals_, files,
                                 [&](const std::string& new_path, const std::string& old_path) {
                                   result.failed.emplace_back(new_path, old_path);
                                 });
    return result;
  }

 private:
  TempFolder folder_;
  TempFolder state_;
  JournalFolder journals_;
};

}  // namespace vellicor::testing
