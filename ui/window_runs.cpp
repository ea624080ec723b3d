/*
 * Turns the report of a finished rename into the record that undo keeps of it, and words that
 * record for the user.
 */
#include "ui/window_runs.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "rename/files/move_path.h"

namespace vellicor::ui {

std::optional<WindowRun> RunOfReport(const MoveReport& report, const RowList& sources,
                                     const RowList& new_names) {
  // Without a journal number undo could not name the run, and with nothing moved there is nothing
  // to take back.
  if (!report.journal_number || report.moved == 0) return std::nullopt;
  std::set<std::pair<std::string, std::string>> failed;
  for (const MoveFailure& failure : report.failures) failed.emplace(failure.from, failure.to);
  WindowRun run{*report.journal_number, {}, report.moved};
  const int rows = std::min(sources.RowCount(), new_names.RowCount());
  for (int row = 0; row < rows; ++row) {
    std::string from = sources.RowText(row);
    std::string to = new_names.RowText(row);
    // Skips unchanged names and failed moves, so the folder comes from the first row that moved.
    // If no row qualifies, it stays empty.
    if (from == to || failed.contains({from, to})) continue;
    run.folder = SplitMovePath(from).folder;
    break;
  }
  return run;
}

UserText RunWords(const WindowRun& run) {
  // English has a text of its own for one; a translation gives each its plural forms.
  const int moved = static_cast<int>(run.moved);
  return (moved == 1 ? CountedUserText("MainWindow", "Run %1: %n file renamed in %2")
                     : CountedUserText("MainWindow", "Run %1: %n files renamed in %2"))
      .Of(moved)
      .With(std::to_string(run.number))
      .With(run.folder);
}

}  // namespace vellicor::ui
