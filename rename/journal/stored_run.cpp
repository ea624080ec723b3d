/*
 * Loads one run by reading its journal and then, if there is one, the journal of its undo. Each is
 * read whole under a size limit, parsed, and checked for its kind. The run comes first because the
 * undo is judged against it: the undo's header must name this run, and its marks are indexes into
 * the run's entries. The first failure ends the load with a single Reason, so a caller never gets
 * a half-checked run.
 */
#include "rename/journal/stored_run.h"

#include <cerrno>

#include "rename/journal/journal_names.h"

namespace vellicor {

namespace {

// Reads a whole open journal from its start; EFBIG, before anything is read, when it is
// larger than any journal we write, so that a huge (or sparse) file cannot exhaust memory.
Result<std::string, SystemError> ReadWholeFile(SystemCalls& calls, int fd) {
  std::string bytes;
  struct stat status {};
  // The size serves only for an early refusal and for reserving memory. When Fstat fails or tells
  // 0, the loop below still reads the file and keeps to the same limit by itself.
  if (calls.Fstat(fd, &status) == 0 && status.st_size > 0) {
    if (static_cast<std::uint64_t>(status.st_size) > kLargestJournal) return SystemError{EFBIG};
    bytes.reserve(static_cast<std::size_t>(status.st_size));
  }
  char buffer[1 << 16];
  for (;;) {
    const ssize_t got = calls.Read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      return SystemError{errno};
    }
    if (got == 0) return bytes;
    // Grown since it was looked at.
    if (bytes.size() + static_cast<std::size_t>(got) > kLargestJournal) return SystemError{EFBIG};
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
}

// "path:line: problem", as compilers name a place in a file.
Reason DefectText(const JournalFolder& folder, const std::string& name,
                  const JournalDefect& defect) {
  return {UserText("Journal", "%1:%2: %3")
              .With(folder.path + "/" + name)
              .With(std::to_string(defect.line))
              .With(defect.problem)};
}

Reason Unreadable(const std::string& path, SystemError error) {
  return {UnreadableText(path, error)};
}
}  // namespace

Result<StoredRun, Reason> LoadRun(const JournalFolder& folder, int folder_fd,
                                  std::uint64_t number) {
  SystemCalls& calls = folder.calls;
  StoredRun stored;
  stored.number = number;
  const std::string run_name = RunFileName(number);
  Result<std::string, SystemError> bytes = std::string();
  {
    auto opened = OpenJournalFile(calls, folder_fd, run_name);
    if (!opened) return Reason{FaultText(folder.path + "/" + run_name, opened.error())};
    stored.run_journal.emplace(std::move(opened).value());
    bytes = ReadWholeFile(calls, stored.run_journal->get());
    if (!bytes) return Unreadable(folder.path + "/" + run_name, bytes.error());
  }
  // Returned before anything is parsed or the undo is looked for, so `run` holds no entries and
  // `undo` is unset: callers test `ours` before they use either.
  if (bytes.value().empty()) {
    stored.ours = false;
    return stored;
  }
  auto run = ReadJournal(bytes.value(), run_name);
  if (!run) return DefectText(folder, run_name, run.error());
  stored.run = std::move(run).value();
  // A journal without a header has no kind to compare and passes on to the plan check.
  if (stored.run.has_header && stored.run.kind != JournalKind::kRun) {
    return DefectText(folder, run_name,
                      {1, UserText("Journal", "this is the journal of an undo, not of a run")});
  }
  // A run's journal is named only once its plan is whole and synced: a plan
  // cut short under that name is damage, never what a crash leaves.
  if (!stored.run.planned) {
    std::size_t whole_lines = stored.run.has_header ? 1 : 0;
    for (const JournalEntry& entry : stored.run.entries) {
      whole_lines += 1U + (entry.checksum ? 1U : 0U) +
                     (entry.identity && entry.identity->born ? 1U : 0U) +
                     (entry.identity && entry.identity->generation ? 1U : 0U);
    }
    return DefectText(
        folder, run_name,
        {static_cast<int>(whole_lines) + 1, UserText("Journal", "the plan is cut short")});
  }

  const std::string undo_name = UndoFileName(number);
  auto undo_file = OpenJournalFile(calls, folder_fd, undo_name);
  if (!undo_file) {
    // Only a missing file means that no undo was begun. Any other failure ends the load, or files
    // already taken back would count as still moved.
    if (undo_file.error().system_error.number == ENOENT) return stored;
    return Reason{FaultText(folder.path + "/" + undo_name, undo_file.error())};
  }
  {
    const int undo_fd = undo_file.value().get();
    bytes = ReadWholeFile(calls, undo_fd);
    if (!bytes) return Unreadable(folder.path + "/" + undo_name, bytes.error());
  }
  auto undo = ReadJournal(bytes.value(), undo_name);
  if (!undo) return DefectText(folder, undo_name, undo.error());
  Journal& journal = undo.value();
  // An undo journal without a header is kept: the next undo takes up the same file and writes the
  // header then.
  if (journal.has_header) {
    if (journal.kind != JournalKind::kUndo) {
      return DefectText(folder, undo_name,
                        {1, UserText("Journal", "this is the journal of a run, not of an undo")});
    }
    if (journal.undoes != run_name) {
      return DefectText(folder, undo_name,
                        {1, UserText("Journal", "this undo belongs to another run")});
    }
  }
  for (std::size_t i = 0; i < journal.marks.size(); ++i) {
    // Marks count from 0, so a run of 3 entries allows 0 to 2 and a mark of 3 is refused. The undo
    // later uses them as indexes without checking again.
    if (journal.marks[i] >= stored.run.entries.size()) {
      return DefectText(
          folder, undo_name,
          {journal.mark_lines[i],
           UserText("Journal", "the run has no entry %1").With(std::to_string(journal.marks[i]))});
    }
  }
  stored.undo = std::move(journal);
  return stored;
}
}  // namespace vellicor
