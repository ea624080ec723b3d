// A folder of module files, a journal folder beside it, and the runs and
// undos of tests over them.
#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "rename/files/posix_file_services.h"
#include "rename/files/system_calls.h"
#include "rename/job/in_memory_job.h"
#include "rename/journal/journal_folder.h"
#include "rename/journal/undo_run.h"
#include "tests/rename/correction_phase.h"
#include "tests/support/file_tree.h"
#include "tests/support/temp_folder.h"

namespace vellicor::testing {

enum class UndoState { kUndone, kNothingToUndo, kRefused };

// What an undo gave, in the terms the tests check.
struct UndoResult {
  UndoState state = UndoState::kRefused;
  std::size_t restored = 0;
  std::string why;                                          // a refusal's line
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
    const MoveReport report = RenameAll(job);
    // The report tells what the notices told.
    std::vector<std::string> told;
    for (const MoveFailure& failure : report.failures)
      told.push_back(MoveFailureText(failure).English());
    told.push_back(std::to_string(report.moved) + " Files Renamed.");
    const std::vector<std::string>& notices = job.Notices();
    // Only a notice that the run cannot be undone may come before them.
    EXPECT_GE(notices.size(), told.size());
    EXPECT_LE(notices.size(), told.size() + 1);
    const auto tail = static_cast<std::ptrdiff_t>(std::min(notices.size(), told.size()));
    EXPECT_TRUE(std::equal(told.begin(), told.end(), notices.end() - tail))
        << "the report differs from the notices";
    return notices;
  }

  UndoResult Undo(FileServices& files = SystemFileServices()) {
    UndoResult result;
    const auto undone = UndoLastRun(journals_, files);
    if (!undone) {
      const bool nothing = undone.error().kind == UndoRefusal::Kind::kNothingToUndo;
      result.state = nothing ? UndoState::kNothingToUndo : UndoState::kRefused;
      result.why = undone.error().why.English();
      return result;
    }
    result.state = UndoState::kUndone;
    result.restored = undone.value().moved;
    for (const MoveFailure& failure : undone.value().failures) {
      result.failed.emplace_back(failure.from, failure.to);
    }
    return result;
  }

 private:
  TempFolder folder_;
  TempFolder state_;
  JournalFolder journals_;
};

}  // namespace vellicor::testing
