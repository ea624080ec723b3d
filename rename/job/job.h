// The renaming job as the handlers see it: two parallel lists of paths, the
// module file list of the folder panel, the correction text, the phase and the
// notice box. The window implements Job over its controls; InMemoryJob
// implements it without any window toolkit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "rename/base/result.h"
#include "rename/base/row_list.h"
#include "rename/base/row_store.h"
#include "rename/base/user_text.h"
#include "rename/files/move_report.h"
#include "rename/job/listed_paths.h"
#include "rename/journal/undo_run.h"

namespace vellicor {

class FileServices;
struct JournalFolder;

// A job's phases, in this order: the sources are collected, Generate List opens the
// correction of the new names, Rename All Files closes the job.
enum class JobPhase { kCollecting, kCorrecting, kDone };

// The correction text at the start of every job.
inline constexpr char kStartCorrectionText[] = "New File Name";

// The operations a user starts, each of which only some phases allow.
enum class JobAction {
  kAddFolder,
  kClearSources,
  kGenerateList,
  kApplyCorrection,
  kRenameAll,
  kRemoveRow,
};

// Whether `action` can be started in `phase`: every control's enabled state follows from it.
constexpr bool Allows(JobPhase phase, JobAction action) {
  switch (action) {
    case JobAction::kAddFolder:
    case JobAction::kGenerateList: return phase == JobPhase::kCollecting;
    // Later in a job, Clear starts a new one.
    case JobAction::kClearSources: return true;
    case JobAction::kApplyCorrection:
    case JobAction::kRenameAll: return phase == JobPhase::kCorrecting;
    // A job is amended until it runs.
    case JobAction::kRemoveRow: return phase != JobPhase::kDone;
  }
  return false;
}

class Job {
 public:
  virtual ~Job() = default;
  virtual RowList& Sources() = 0;
  virtual RowList& NewNames() = 0;
  // The paths of Sources() as a set, which Add keeps in step with the rows it adds.
  virtual ListedPaths& Listed() = 0;
  // Only RowCount and RowText are used: the names shown by the module file list.
  virtual const RowList& ModuleFiles() const = 0;
  // The folder the folder tree shows; ends in the separator only at the root.
  virtual std::string CurrentFolderText() const = 0;
  virtual std::string CorrectionText() const = 0;
  virtual void SetCorrectionText(const std::string& text) = 0;
  virtual JobPhase Phase() const = 0;
  virtual void SetPhase(JobPhase phase) = 0;
  // Modal: returns once the user has closed the box.
  virtual void ShowNotice(const UserText& text) = 0;
  // A move of Rename All Files or of an undo failed; the run goes on once this returns.
  // Unless a job tells more, the failure's text is a notice of its own.
  virtual void ShowMoveFailure(const MoveFailure& failure) { ShowNotice(MoveFailureText(failure)); }
  // A run of moves has ended: its closing count, what it did, and whether a journal lets it
  // be undone. Unless a job tells more, the count is a notice of its own.
  virtual void ShowRunEnd(const UserText& closing, const MoveReport& /*report*/,
                          bool /*undoable*/) {
    ShowNotice(closing);
  }
  // Generate List and Rename All Files call this after each row, so a long
  // run can show how far it is.
  virtual void ReportProgress(int rows_done, int rows_total) = 0;
  virtual FileServices& Files() = 0;
  // Where Rename All Files keeps the journal that lets its run be undone;
  // nullptr: the run is not journalled.
  virtual const JournalFolder* RunJournals() const = 0;
};

// The operations a user starts. Each runs to its end or throws a JobError,
// which the caller shows in the error box; none shows an error itself.
void AddFolder(Job& job);  // Add
// Add for `names` inside `folder` (a folder text as CurrentFolderText gives it): each path
// not listed yet, in the order given. Looks at these paths only, whatever is listed already.
void AddFolderFiles(Job& job, const std::string& folder, const std::vector<std::string>& names);
// The same for the names in rows first to first + count - 1 of `names`, without copying them.
void AddFolderFiles(Job& job, const std::string& folder, const RowStore& names, std::size_t first,
                    std::size_t count);
// Add for paths the user chose one by one: each path not listed yet, in the order given.
void AddPaths(Job& job, const std::vector<std::string>& paths);
// Clear; in the correction and done phases it also empties the new names and starts
// a new job in the collecting phase.
void ClearSources(Job& job);
void GenerateList(Job& job);            // Generate List
void ApplyCorrection(Job& job);         // UpDate
void FollowSourceSelection(Job& job);   // the user chose a row of the sources
void FollowNewNameSelection(Job& job);  // the user chose a row of the new names
// Delete: takes the selected row (of the sources, else of the new names) out of both lists
// before the run; the row after it, or else the last one, is selected in its place.
void RemoveSelectedRow(Job& job);

// Rename All Files: each failed move is also shown while the run goes on.
[[nodiscard]] MoveReport RenameAll(Job& job);

// Undo: takes back the newest run not undone yet, shows each file that does not come back
// and the count of those that did, or the notice why nothing was undone.
Result<MoveReport, UndoRefusal> UndoLastRun(Job& job);
// The same for run `number`, the journal's number in the report of its Rename All Files.
Result<MoveReport, UndoRefusal> UndoRun(Job& job, std::uint64_t number);

}  // namespace vellicor
