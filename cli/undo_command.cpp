#include "cli/undo_command.h"

#include <time.h>

#include <algorithm>
#include <ctime>
#include <string_view>

#include "cli/line_text.h"
#include "cli/standard_output.h"
#include "rename/files/posix_file_services.h"
#include "rename/files/system_calls.h"
#include "rename/journal/run_history.h"
#include "rename/journal/undo_run.h"

namespace vellicor::cli {

namespace {

constexpr std::string_view kProgram = "vellicor: ";
constexpr const char* kUnknownTime = "(time unknown)     ";

std::string LocalTime(const RunSummary& run) {
  const time_t seconds = static_cast<time_t>(run.started.seconds);
  struct tm local {};
  char text[32];
  if (::localtime_r(&seconds, &local) == nullptr ||
      std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local) == 0) {
    return kUnknownTime;
  }
  return text;
}

std::string_view StateWords(RunState state) {
  switch (state) {
    case RunState::kBusy: return "in progress";
    case RunState::kEnded: return "ended";
    case RunState::kInterrupted: return "interrupted";
    case RunState::kUndone: return "undone";
    case RunState::kUndoInterrupted: return "undo interrupted";
    case RunState::kPartlyUndone: return "partly undone";
  }
  return "";
}

std::string HistoryLine(const RunSummary& run) {
  std::string line = LocalTime(run) + "  ";
  std::string state(StateWords(run.state));
  if (run.state == RunState::kPartlyUndone) state += " (" + std::to_string(run.left) + " left)";
  state.resize(std::max<std::size_t>(state.size(), 16), ' ');
  line +=
      state + "  " + std::to_string(run.moved) + (run.moved == 1 ? " file" : " files") + " moved";
  if (!run.folder.empty()) line += "  " + LineText(run.folder);
  if (run.other_folders == 1) line += " and 1 more folder";
  if (run.other_folders > 1) line += " and " + std::to_string(run.other_folders) + " more folders";
  return line;
}

bool NoFolder(const std::string& state_folder, std::ostream& err) {
  if (!state_folder.empty()) return false;
  err << kProgram << "neither XDG_STATE_HOME nor HOME is set, so there are no journals\n";
  return true;
}

}  // namespace

int UndoCommand(const std::string& state_folder, std::ostream& out, std::ostream& err) {
  if (NoFolder(state_folder, err)) return 1;
  const JournalFolder folder{RealSystemCalls(), state_folder};
  const auto undone = UndoLastRun(folder, SystemFileServices());
  if (!undone) {
    const UndoRefusal& refusal = undone.error();
    switch (refusal.kind) {
      case UndoRefusal::Kind::kRefused:
        err << kProgram << LineText(refusal.why) << "; nothing was undone\n";
        break;
      case UndoRefusal::Kind::kNothingToUndo:
        err << kProgram << "nothing to undo: " << LineText(refusal.why) << '\n';
        break;
    }
    return 1;
  }
  const MoveReport& report = undone.value();
  for (const MoveFailure& failure : report.failures)
    out << LineText(MoveFailureText(failure)) << '\n';
  out << report.moved << " Files Restored." << std::endl;
  return report.failures.empty() ? 0 : 1;
}

int HistoryCommand(const std::string& state_folder, std::ostream& out, std::ostream& err) {
  if (NoFolder(state_folder, err)) return 1;
  const JournalFolder folder{RealSystemCalls(), state_folder};
  const RunHistory history = ReadHistory(folder);
  for (const RunSummary& run : history.runs) out << HistoryLine(run) << '\n';
  const bool written = OutputWritten(out, err);
  // Standard output stays empty for scripts; a person learns why.
  if (history.runs.empty() && history.defects.empty()) {
    err << kProgram << "no run is recorded in " << LineText(state_folder) << '\n';
  }
  for (const std::string& defect : history.defects) err << kProgram << LineText(defect) << '\n';
  return written && history.defects.empty() ? 0 : 1;
}

}  // namespace vellicor::cli
