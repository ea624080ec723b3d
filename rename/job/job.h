// The renaming job as the handlers see it: two parallel lists of paths, the
// module file list of the folder panel, the correction text, the phase and the
// notice box. The window implements Job over its controls; InMemoryJob
// implements it without any window toolkit.
#pragma once

#include <string>

#include "rename/base/row_list.h"
#include "rename/files/move_report.h"

namespace vellicor {

class FileServices;
struct JournalFolder;

// A job's phases, in this order: the sources are collected, Generate List opens the
// correction of the new names, Rename All Files closes the job.
enum class JobPhase { kCollecting, kCorrecting, kDone };

// The operations a user starts, each of which only some phases allow.
enum class JobAction { kAddFolder, kClearSources, kGenerateList, kApplyCorrection, kRenameAll };

// Whether `action` can be started in `phase`: every control's enabled state follows from it.
constexpr bool Allows(JobPhase phase, JobAction action) {
  switch (action) {
    case JobAction::kAddFolder:
    case JobAction::kClearSources:
    case JobAction::kGenerateList: return phase == JobPhase::kCollecting;
    case JobAction::kApplyCorrection:
    case JobAction::kRenameAll: return phase == JobPhase::kCorrecting;
  }
  return false;
}

class Job {
 public:
  virtual ~Job() = default;
  virtual RowList& Sources() = 0;
  virtual RowList& NewNames() = 0;
  // Only RowCount and RowText are used: the names shown by the module file list.
  virtual const RowList& ModuleFiles() const = 0;
  // The folder the folder tree shows; ends in the separator only at the root.
  virtual std::string CurrentFolderText() const = 0;
  virtual std::string CorrectionText() const = 0;
  virtual void SetCorrectionText(const std::string& text) = 0;
  virtual JobPhase Phase() const = 0;
  virtual void SetPhase(JobPhase phase) = 0;
  // Modal: returns once the user has closed the box.
  virtual void ShowNotice(const std::string& text) = 0;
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
void AddFolder(Job& job);               // Add
void ClearSources(Job& job);            // Clear
void GenerateList(Job& job);            // Generate List
void ApplyCorrection(Job& job);         // UpDate
void FollowSourceSelection(Job& job);   // the user chose a row of the sources
void FollowNewNameSelection(Job& job);  // the user chose a row of the new names

// Rename All Files: each failed move is also shown as a notice while the run goes on.
[[nodiscard]] MoveReport RenameAll(Job& job);

}  // namespace vellicor
