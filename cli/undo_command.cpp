/*
 * Turns what the run journal code gives back into lines of text and an exit status. Both commands
 * first stop at a JournalFolder with an empty path; then one calls UndoRun or UndoLastRun and the
 * other ReadHistory. Results go to `out` through a Wording, which picks the language, while
 * refusals and defects go to `err` in the user's language. Paths pass through LineText before they
 * enter a text, so that each stays on one line.
 */
#include "cli/undo_command.h"

#include <time.h>

#include <algorithm>
#include <ctime>
#include <string_view>

#include "cli/line_text.h"
#include "cli/standard_output.h"
#include "language/localized_text.h"
#include "rename/journal/run_history.h"
#include "rename/journal/undo_run.h"

namespace vellicor::cli {

namespace {

constexpr std::string_view kProgram = "vellicor: ";
// The width of a start time, which the unknown one is padded to.
constexpr std::size_t kTimeColumns = 19;

// A text of --undo or --history: in the user's language, or in English.
struct Wording {
  bool in_user_language;
  std::string operator()(const UserText& text) const {
    return in_user_language ? language::Localized(text) : text.English();
  }
};

// `text` and spaces after it, to `columns` characters.
std::string Padded(std::string text, std::size_t columns) {
  // Counted in characters, not bytes: "für" is 4 bytes but 3 columns, so padding it to 5 adds 2
  // spaces. A longer text is left whole, never cut.
  const std::size_t length = Columns(text);
  if (length < columns) text.append(columns - length, ' ');
  return text;
}

std::string LocalTime(const RunSummary& run, const Wording& words) {
  const time_t seconds = static_cast<time_t>(run.started.seconds);
  struct tm local {};
  char text[32];
  // When strftime gives 0 the contents of the buffer are unspecified, so that case must not reach
  // the return below. A normal time is 10 + 1 + 8 = 19 characters, the width the fallback is
  // padded to.
  if (::localtime_r(&seconds, &local) == nullptr ||
      std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local) == 0) {
    return Padded(words(UserText("CommandLine", "(time unknown)")), kTimeColumns);
  }
  return text;
}

// `left`: the files a partly undone run still has to bring back.
UserText StateWords(RunState state, std::size_t left) {
  switch (state) {
    case RunState::kBusy: return UserText("CommandLine", "in progress");
    case RunState::kEnded: return UserText("CommandLine", "ended");
    case RunState::kInterrupted: return UserText("CommandLine", "interrupted");
    case RunState::kUndone: return UserText("CommandLine", "undone");
    case RunState::kUndoInterrupted: return UserText("CommandLine", "undo interrupted");
    case RunState::kPartlyUndone:
      return CountedUserText("CommandLine", "partly undone (%n left)").Of(static_cast<int>(left));
  }
  // Reached by a value that no case above names. Without a default label, the compiler can warn
  // when a new state has no text.
  return UserText("CommandLine", "");
}

// The states but a partly undone run's take the width of the longest, so that the counts
// stand in one column.
std::size_t StateColumns(const Wording& words) {
  std::size_t columns = 0;
  for (const RunState state : {RunState::kBusy, RunState::kEnded, RunState::kInterrupted,
                               RunState::kUndone, RunState::kUndoInterrupted}) {
    // 0 will do for `left`, as none of these states puts it in its text.
    columns = std::max(columns, Columns(words(StateWords(state, 0))));
  }
  return columns;
}

// `number_columns`: the width of the largest number listed, which the others are padded to.
std::string HistoryLine(const RunSummary& run, const Wording& words, std::size_t number_columns) {
  const std::string number = std::to_string(run.number);
  // Aligns the number to the right: when the largest is 120, run 7 gets two spaces before it. The
  // min keeps the unsigned difference from wrapping if a number is wider than the column.
  std::string line(number_columns - std::min(number_columns, number.size()), ' ');
  line += number + "  " + LocalTime(run, words) + "  ";
  line += Padded(words(StateWords(run.state, run.left)), StateColumns(words)) + "  ";
  // English has a text of its own for one; a translation gives each its plural forms.
  const int moved = static_cast<int>(run.moved);
  line += words((moved == 1 ? CountedUserText("CommandLine", "%n file moved")
                            : CountedUserText("CommandLine", "%n files moved"))
                    .Of(moved));
  if (!run.folder.empty()) line += "  " + LineText(run.folder);
  const int others = static_cast<int>(run.other_folders);
  if (others > 0) {
    line += " " + words((others == 1 ? CountedUserText("CommandLine", "and %n more folder")
                                     : CountedUserText("CommandLine", "and %n more folders"))
                            .Of(others));
  }
  return line;
}

// True means that the reason is already on `err` and the caller has only to return its failure
// status.
bool NoFolder(const JournalFolder& journals, std::ostream& err) {
  if (!journals.path.empty()) return false;
  err << kProgram
      << language::Localized(UserText(
             "CommandLine", "neither XDG_STATE_HOME nor HOME is set, so there are no journals"))
      << '\n';
  return true;
}

}  // namespace

int UndoCommand(const JournalFolder& journals, FileServices& files,
                std::optional<std::uint64_t> run, std::ostream& out, std::ostream& err,
                bool out_in_user_language) {
  if (NoFolder(journals, err)) return 1;
  const Wording words{out_in_user_language};
  // Tests whether a number was given, not its value, so a given 0 is still looked up as a run.
  const auto undone = run ? UndoRun(journals, files, *run) : UndoLastRun(journals, files);
  if (!undone) {
    const UndoRefusal& refusal = undone.error();
    switch (refusal.kind) {
      case UndoRefusal::Kind::kRefused:
        err << kProgram
            << language::Localized(UserText("CommandLine", "%1; nothing was undone")
                                       .With(LineText(language::Localized(refusal.why))))
            << '\n';
        break;
      case UndoRefusal::Kind::kNothingToUndo:
        err << kProgram
            << language::Localized(UserText("CommandLine", "nothing to undo: %1")
                                       .With(LineText(language::Localized(refusal.why))))
            << '\n';
        break;
    }
    return 1;
  }
  const MoveReport& report = undone.value();
  for (const MoveFailure& failure : report.failures) {
    // The paths are escaped here and the finished line is not: a second LineText would double the
    // backslashes of the first, turning \t into \\t.
    out << words(MoveFailureText({LineText(failure.from), LineText(failure.to)})) << '\n';
  }
  out << words(RestoredCountText(report.moved)) << std::endl;
  return report.failures.empty() ? 0 : 1;
}

int HistoryCommand(const JournalFolder& journals, std::ostream& out, std::ostream& err,
                   bool out_in_user_language) {
  if (NoFolder(journals, err)) return 1;
  const Wording words{out_in_user_language};
  const RunHistory history = ReadHistory(journals);
  // A first pass over the runs, since the width of the largest number must be known before the
  // first row is printed.
  std::size_t number_columns = 0;
  for (const RunSummary& run : history.runs) {
    number_columns = std::max(number_columns, std::to_string(run.number).size());
  }
  for (const RunSummary& run : history.runs) {
    out << HistoryLine(run, words, number_columns) << '\n';
  }
  // Flushed before the messages below, so that on a shared terminal the rows come first. The
  // result is kept for the end, so that a failed write does not hide the defects.
  const bool written = OutputWritten(out, err);
  // Standard output stays empty for scripts; a person learns why.
  if (history.runs.empty() && history.defects.empty()) {
    err << kProgram
        << language::Localized(
               UserText("CommandLine", "no run is recorded in %1").With(LineText(journals.path)))
        << '\n';
  }
  for (const UserText& defect : history.defects) {
    err << kProgram << LineText(language::Localized(defect)) << '\n';
  }
  // 0 needs both a complete write and no defects; an empty history alone is not a failure.
  return written && history.defects.empty() ? 0 : 1;
}

}  // namespace vellicor::cli
