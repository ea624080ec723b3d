#include "ui/row_marks.h"

#include <string>
#include <unordered_map>

#include "language/localized_text.h"
#include "rename/base/user_text.h"

namespace vellicor::ui {

namespace {

// The key that joins a row's two paths, as a failure names them.
std::string RowKey(const std::string& from, const std::string& to) { return from + '\0' + to; }

}  // namespace

void MarkRows(const MoveReport& report, RowListView& sources, RowListView& new_names) {
  std::unordered_map<std::string, const MoveFailure*> failed;
  for (const MoveFailure& failure : report.failures) {
    failed.emplace(RowKey(failure.from, failure.to), &failure);
  }
  const int new_name_rows = new_names.RowCount();
  for (int row = 0; row < sources.RowCount(); ++row) {
    // Rows that Generate List did not reach have no new name and stay as they are.
    if (row >= new_name_rows) {
      sources.MarkLeftAlone(row);
      continue;
    }
    const std::string from = sources.RowText(row);
    const std::string to = new_names.RowText(row);
    if (from == to) {
      sources.MarkLeftAlone(row);
      new_names.MarkLeftAlone(row);
    } else if (const auto found = failed.find(RowKey(from, to)); found != failed.end()) {
      const QString note = QString::fromStdString(language::Localized(
          UserText("MainWindow", "Not renamed: %1").With(MoveFailureReason(*found->second))));
      sources.MarkFailed(row, note);
      new_names.MarkFailed(row, note);
    }
  }
}

void ClearMarks(RowListView& sources, RowListView& new_names) {
  sources.ClearMarks();
  new_names.ClearMarks();
}

}  // namespace vellicor::ui
