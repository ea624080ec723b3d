// Rename All Files: moves every file of the source list to the path in the
// same row of the new-name list and ends the job.
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "rename/files/file_services.h"
#include "rename/files/move_report.h"
#include "rename/job/job.h"
#include "rename/job/move_folders.h"
#include "rename/journal/move_plan.h"
#include "rename/journal/planned_identities.h"
#include "rename/journal/run_journal.h"

namespace vellicor {

namespace {

// What the run will do, row by row: the moves in the order of their rows,
// and for each row whether it asks for one.
struct Plan {
  MovePlan moves;
  std::vector<bool> row_moves;
  // A row that could not be read ends the run there, after the rows above it.
  std::exception_ptr unreadable;
};

// A new path typed without a folder, or relative to one, is taken in the
// file's own folder: the move and its journal use the same absolute path, so
// that the run can be undone from any working folder.
std::string InOwnFolder(const std::string& current_path, const std::string& new_path) {
  const auto separator = current_path.rfind(kFolderSeparator);
  if (new_path.empty() || new_path.starts_with(kFolderSeparator) ||
      separator == std::string::npos) {
    return new_path;
  }
  return current_path.substr(0, separator + 1) + new_path;
}

// The rows are read before the first move, so that the journal holds the
// whole plan; the run then ends at an unreadable row just as reading row by
// row would.
Plan ReadPlan(Job& job, int row_count) {
  RowList& sources = job.Sources();
  RowList& new_names = job.NewNames();
  Plan plan;
  plan.row_moves.reserve(static_cast<std::size_t>(row_count));
  try {
    for (int row = 0; row < row_count; ++row) {
      const std::string new_text = new_names.RowText(row);
      std::string current_path = sources.RowText(row);
      std::string new_path = InOwnFolder(current_path, new_text);
      const bool moves = new_path != current_path;
      if (moves) plan.moves.Add(current_path, new_path);
      plan.row_moves.push_back(moves);
    }
  } catch (...) {
    plan.unreadable = std::current_exception();
  }
  return plan;
}

std::unique_ptr<RunJournal> BeginJournal(Job& job, const MovePlan& moves) {
  const JournalFolder* folder = job.RunJournals();
  if (folder == nullptr || moves.empty()) return nullptr;
  auto journal = RunJournal::Begin(*folder, moves);
  if (!journal) {
    job.ShowNotice(UserText("Notice", "This run cannot be undone: %1.").With(journal.error().text));
    return nullptr;
  }
  return std::move(journal).value();
}

}  // namespace

MoveReport RenameAll(Job& job) {
  // The done phase starts before the first move, so no second run can start.
  job.SetPhase(JobPhase::kDone);

  // Source rows past the end of the new-name list have no new path: left alone.
  const int row_count = job.NewNames().RowCount();
  const Plan plan = ReadPlan(job, row_count);
  MoveFolders folders(job.Files(), plan.moves);
  const auto journal = BeginJournal(job, plan.moves);
  // Without a journal, the files are examined for the check before each move all the same.
  PlannedIdentities examined_here;
  if (!journal) folders.ExamineAll(plan.moves, examined_here);
  const PlannedIdentities& examined = journal ? journal->Examined() : examined_here;
  MoveReport report;
  std::size_t entry = 0;
  for (std::size_t row = 0; row < plan.row_moves.size(); ++row) {
    if (plan.row_moves[row]) {
      MoveFolders::Move move = folders.Reach(plan.moves.From(entry), plan.moves.To(entry));
      if (!move.reached) {
        // A folder that cannot be opened, or another folder put in its place since the plan.
        report.failures.push_back(
            {std::move(move.from.path), std::move(move.to.path), move.system_error});
        job.ShowMoveFailure(report.failures.back());
      } else if (!examined.StillMatches(entry, folders.Examine(move))) {
        // Not the file that was planned: a link or another file put in its place meanwhile.
        report.failures.push_back({std::move(move.from.path), std::move(move.to.path)});
        job.ShowMoveFailure(report.failures.back());
      } else if (const Status moved = job.Files().MoveWithoutReplacingAt(move.from, move.to);
                 moved) {
        ++report.moved;
        if (journal) journal->Moved(entry);
      } else {
        report.failures.push_back(
            {std::move(move.from.path), std::move(move.to.path), moved.error()});
        job.ShowMoveFailure(report.failures.back());
      }
      ++entry;
    }
    job.ReportProgress(static_cast<int>(row) + 1, row_count);
  }
  if (journal) {
    journal->Finish();
    report.journal_number = journal->Number();
  }
  if (plan.unreadable) std::rethrow_exception(plan.unreadable);
  job.ShowRunEnd(RenamedCountText(report.moved), report, journal != nullptr && report.moved > 0);
  return report;
}

}  // namespace vellicor
