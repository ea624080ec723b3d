#include "cli/job_command.h"

#include <unistd.h>

#include <iostream>
#include <optional>

#include "cli/folder_argument.h"
#include "cli/line_text.h"
#include "cli/standard_output.h"
#include "language/catalogues.h"
#include "language/localized_text.h"
#include "listing/folder_listing.h"
#include "rename/base/errors.h"
#include "rename/files/posix_file_services.h"
#include "rename/files/system_calls.h"
#include "rename/job/in_memory_job.h"
#include "rename/journal/journal_folder.h"
#include "rename/journal/move_debris.h"

namespace vellicor::cli {

namespace {

void WriteRows(const InMemoryJob& job, bool null_separated, std::ostream& out) {
  const std::vector<std::string>& sources = job.SourceRows().Rows();
  const std::vector<std::string>& new_paths = job.NewNameRows().Rows();
  std::string row;
  // After a Generate List that stopped early, only the rows that got a new path.
  for (std::size_t i = 0; i < new_paths.size(); ++i) {
    if (null_separated) {
      row = sources[i] + '\0' + new_paths[i] + '\0';
    } else {
      row = LineText(sources[i]) + '\t' + LineText(new_paths[i]) + '\n';
    }
    out.write(row.data(), static_cast<std::streamsize>(row.size()));
  }
}

// Runs an operation as its button would, with a progress line named after the button; gives
// the message of an error that ends it, in the user's language.
template <class Operation>
std::optional<std::string> Press(const Operation& operation, const std::string& caption,
                                 ProgressLine& progress) {
  std::optional<std::string> error;
  progress.Begin(caption);
  try {
    operation();
  } catch (const JobError& failure) {
    error = language::Localized(failure.Text());
  }
  progress.End();
  return error;
}

int RunWithSystem(JobCommand command, const CommandArguments& arguments) {
  const bool terminal = ::isatty(STDERR_FILENO) == 1;
  ProgressLine progress(std::cerr, terminal);
  const JournalFolder journals{RealSystemCalls(), StateFolderFromEnvironment()};
  return RunJob(command, arguments, SystemFileServices(), &journals,
                {std::cout, std::cerr, progress, terminal});
}

}  // namespace

int RunJob(JobCommand command, const CommandArguments& arguments, FileServices& files,
           const JournalFolder* journals, const JobOutput& output) {
  const auto say = [&output](const std::string& text) {
    output.progress.Clear();
    output.messages << LineText(text) << '\n' << std::flush;
  };
  // A run killed before may have left a placeholder among the files this one lists.
  if (command == JobCommand::kRename && journals != nullptr) ClearDebrisOfLastRun(*journals);
  InMemoryJob job(files, journals);
  // Every FOLDER is read before Generate List, so one that cannot be opened stops the command
  // before anything is printed or renamed.
  for (const std::string& folder : arguments.folders) {
    const auto absolute = AbsoluteFolder(folder);
    if (!absolute) {
      say("vellicor: " + FolderMistake(folder, absolute.error().number));
      return 2;
    }
    const std::string& folder_text = absolute.value();
    try {
      job.ShowFolder(folder_text, listing::ListModuleFiles(folder_text));
    } catch (const listing::FolderReadError& error) {
      say("vellicor: " + FolderMistake(folder, error.SystemError()));
      return 2;
    }
    AddFolder(job);
  }

  job.OnNotice([&](const UserText& notice) {
    const bool english = IsMoveReportText(notice) && !output.reports_in_user_language;
    say(english ? notice.English() : language::Localized(notice));
  });
  job.OnProgress([&output](int done, int total) { output.progress.Report(done, total); });

  const std::optional<std::string> list_error =
      Press([&job] { GenerateList(job); },
            language::translate("CommandLine", "Generate List").toStdString(), output.progress);
  WriteRows(job, arguments.null_separated, output.rows);
  if (!OutputWritten(output.rows, output.messages)) return 1;
  // The error box's text; what Generate List gave before the error was printed above.
  if (list_error) {
    say(*list_error + ".");
    return 1;
  }
  if (command == JobCommand::kList) return 0;

  // As in the window, Rename All Files can be pressed only once Generate List gave rows.
  if (!Allows(job.Phase(), JobAction::kRenameAll)) {
    say("vellicor: " +
        language::translate("CommandLine", "no module files in the folders given").toStdString());
    return 0;
  }
  MoveReport report;
  if (const auto error = Press([&] { report = RenameAll(job); },
                               language::translate("CommandLine", "Rename All Files").toStdString(),
                               output.progress)) {
    say(*error + ".");
    return 1;
  }
  return report.failures.empty() ? 0 : 1;
}

int RunList(const CommandArguments& arguments) {
  return RunWithSystem(JobCommand::kList, arguments);
}

int RunRename(const CommandArguments& arguments) {
  return RunWithSystem(JobCommand::kRename, arguments);
}

}  // namespace vellicor::cli
