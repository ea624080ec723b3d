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
#include "listing/folder_walk.h"
#include "rename/base/errors.h"
#include "rename/job/in_memory_job.h"

namespace vellicor::cli {

namespace {

void WriteRows(const InMemoryJob& job, bool null_separated, std::ostream& out) {
  const MemoryRowList& sources = job.SourceRows();
  const MemoryRowList& new_paths = job.NewNameRows();
  std::string row;
  // After a Generate List that stopped early, only the rows that got a new path.
  for (int i = 0; i < new_paths.RowCount(); ++i) {
    if (null_separated) {
      row = sources.RowText(i) + '\0' + new_paths.RowText(i) + '\0';
    } else {
      row = LineText(sources.RowText(i)) + '\t' + LineText(new_paths.RowText(i)) + '\n';
    }
    out.write(row.data(), static_cast<std::streamsize>(row.size()));
  }
}

// What the error box of an error that ends an operation says: its message, in the user's
// language, and the file it is about, if any.
struct ErrorLines {
  std::string message;
  std::string path;
};

// Runs an operation as its button would, with a progress line named after the button; gives
// the error box's lines of an error that ends it.
template <class Operation>
std::optional<ErrorLines> Press(const Operation& operation, const std::string& caption,
                                ProgressLine& progress) {
  std::optional<ErrorLines> error;
  progress.Begin(caption);
  try {
    operation();
  } catch (const JobError& failure) {
    error = ErrorLines{language::Localized(failure.Text()), failure.Path()};
  }
  progress.End();
  return error;
}

// `subfolder` (absolute, below `absolute`, the FOLDER made absolute) as the FOLDER `given`
// leads to it.
std::string SubfolderAsGiven(const std::string& given, const std::string& absolute,
                             const std::string& subfolder) {
  std::string below = subfolder.substr(absolute == "/" ? 1 : absolute.size() + 1);
  return given.ends_with('/') ? given + below : given + '/' + below;
}

int RunOnStandardStreams(JobCommand command, const CommandArguments& arguments,
                         const CommandSystem& system) {
  const bool terminal = ::isatty(STDERR_FILENO) == 1;
  ProgressLine progress(std::cerr, terminal);
  return RunJob(command, arguments, system.calls, system.files, &system.journals,
                {std::cout, std::cerr, progress, terminal});
}

struct ListedFolder {
  std::string folder;  // absolute
  listing::Names module_files;
};

// A FOLDER argument and its module files, or the system's reason why it cannot be listed.
Result<ListedFolder, SystemError> ListFolderArgument(SystemCalls& calls,
                                                     const std::string& argument) {
  auto folder = CheckedFolder(calls, argument);
  if (!folder) return folder.error();
  auto names = listing::ListModuleFiles(calls, folder.value());
  if (!names) return names.error();
  return ListedFolder{std::move(folder).value(), std::move(names).value()};
}

}  // namespace

int RunJob(JobCommand command, const CommandArguments& arguments, SystemCalls& calls,
           FileServices& files, const JournalFolder* journals, const JobOutput& output) {
  const auto say = [&output](const std::string& text) {
    output.progress.Clear();
    output.messages << LineText(text) << '\n' << std::flush;
  };
  // As the error box shows it: the message, and the file it is about on a line of its own.
  const auto say_error = [&say](const ErrorLines& error) {
    say(error.message + ".");
    if (!error.path.empty()) say(error.path);
  };
  InMemoryJob job(files, journals);
  // Every FOLDER is read before Generate List, so one that cannot be opened stops the command
  // before anything is printed or renamed.
  bool subfolder_unreadable = false;
  for (const std::string& folder : arguments.folders) {
    if (!arguments.recursive) {
      auto listed = ListFolderArgument(calls, folder);
      if (!listed) {
        say("vellicor: " + FolderMistake(folder, listed.error()));
        return 2;
      }
      job.ShowFolder(std::move(listed.value().folder), listed.value().module_files);
      AddFolder(job);
      continue;
    }
    const auto checked = CheckedFolder(calls, folder);
    if (!checked) {
      say("vellicor: " + FolderMistake(folder, checked.error()));
      return 2;
    }
    const std::string& folder_text = checked.value();
    output.progress.Begin(language::translate("CommandLine", "Add With Subfolders").toStdString());
    // Nothing stops a walk here but the end of the process.
    auto walked =
        listing::ListTree(calls, folder_text, [&output](std::size_t folders, std::size_t found) {
          output.progress.ReportFound(folders, found);
          return true;
        });
    output.progress.End();
    const listing::TreeListing& tree = walked.value();
    if (tree.folders.empty() && !tree.unreadable.empty()) {
      say("vellicor: " + FolderMistake(folder, tree.unreadable.front().error));
      return 2;
    }
    // Each subfolder named as the FOLDER given leads to it.
    for (const listing::UnreadableFolder& unreadable : tree.unreadable) {
      say("vellicor: " + FolderMistake(SubfolderAsGiven(folder, folder_text, unreadable.folder),
                                       unreadable.error));
    }
    subfolder_unreadable = subfolder_unreadable || !tree.unreadable.empty();
    for (const listing::TreeFolder& found : tree.folders) {
      AddFolderFiles(job, found.folder, tree.file_names, found.first_file, found.file_count);
    }
  }

  job.OnNotice([&](const UserText& notice) {
    const bool english = IsMoveReportText(notice) && !output.reports_in_user_language;
    say(english ? notice.English() : language::Localized(notice));
  });
  job.OnProgress([&output](int done, int total) { output.progress.Report(done, total); });

  const std::optional<ErrorLines> list_error =
      Press([&job] { GenerateList(job); },
            language::translate("CommandLine", "Generate List").toStdString(), output.progress);
  WriteRows(job, arguments.null_separated, output.rows);
  if (!OutputWritten(output.rows, output.messages)) return 1;
  // The error box's text; what Generate List gave before the error was printed above.
  if (list_error) {
    say_error(*list_error);
    return 1;
  }
  // A subfolder that could not be read fails the command once the rest is done.
  const int done_status = subfolder_unreadable ? 1 : 0;
  if (command == JobCommand::kList) return done_status;

  // As in the window, Rename All Files can be pressed only once Generate List gave rows.
  if (!Allows(job.Phase(), JobAction::kRenameAll)) {
    say("vellicor: " +
        language::translate("CommandLine", "no module files in the folders given").toStdString());
    return done_status;
  }
  MoveReport report;
  if (const auto error = Press([&] { report = RenameAll(job); },
                               language::translate("CommandLine", "Rename All Files").toStdString(),
                               output.progress)) {
    say_error(*error);
    return 1;
  }
  return report.failures.empty() ? done_status : 1;
}

int RunList(const CommandArguments& arguments, const CommandSystem& system) {
  return RunOnStandardStreams(JobCommand::kList, arguments, system);
}

int RunRename(const CommandArguments& arguments, const CommandSystem& system) {
  return RunOnStandardStreams(JobCommand::kRename, arguments, system);
}

}  // namespace vellicor::cli
