// Generate List: a new path for every source row, named after its song title.
#include "rename/job/generate_list.h"

#include <cstddef>
#include <exception>
#include <string>
#include <vector>

#include "rename/job/clash_numbering.h"
#include "rename/job/job.h"
#include "rename/job/new_name_policy.h"
#include "rename/job/path_parts.h"
#include "rename/titles/song_title.h"
#include "rename/titles/title_read_ahead.h"

namespace vellicor {

namespace {

// The rows as read, before any is named: a name must differ from the names that later rows
// keep as well.
struct ReadRows {
  struct Row {
    bool named;             // after its title; otherwise the file keeps its name
    std::size_t title_end;  // in titles
    std::string extension;  // of the new name, when named
  };
  std::vector<Row> rows;
  std::string titles;  // the cleaned titles of the named rows, one after the other
  // The row after the last one read could not be read: the run ends there, after the rows
  // above it, as reading row by row would.
  std::exception_ptr unreadable;
};

// The titles are read ahead, and the first row that cannot be read ends the reading as if it
// had been read alone: the titles of the rows after it are never used. Each name a row keeps
// is taken.
ReadRows ReadTitles(Job& job, int count, ReadAheadLimits limits, ClashIndex& taken) {
  ReadRows read;
  read.rows.reserve(static_cast<std::size_t>(count));
  TitleReadAhead titles(job.Files(), job.Sources(), count, limits);
  try {
    for (int row = 0; row < count; ++row) {
      TitleReadAhead::Row next = titles.Next();
      const bool named = next.title && ShowsSomething(next.title->text);
      if (named) {
        read.titles += CleanedTitle(std::move(next.title->text));
      } else {
        taken.Take(next.source);
      }
      read.rows.push_back({named, read.titles.size(),
                           named ? std::string(NewNameExtension(*next.title)) : std::string()});
      job.ReportProgress(row + 1, count);
    }
  } catch (...) {
    read.unreadable = std::current_exception();
  }
  return read;
}

}  // namespace

void GenerateList(Job& job, ReadAheadLimits limits) {
  RowList& sources = job.Sources();
  RowList& new_names = job.NewNames();
  const int count = sources.RowCount();
  if (count == 0) return;
  // No Add comes before Clear starts a new job, or, after a first row that could not be read,
  // the set takes the rows in again: its memory is better spent on the clash keys.
  job.Listed().Clear();

  new_names.ClearRows();
  ClashIndex taken;
  // Each row takes one name.
  taken.Reserve(static_cast<std::size_t>(count));
  const ReadRows read = ReadTitles(job, count, limits, taken);
  std::string stem;  // kept from row to row for its storage
  std::size_t title_begin = 0;
  for (std::size_t row = 0; row < read.rows.size(); ++row) {
    const ReadRows::Row& next = read.rows[row];
    std::string new_path = sources.RowText(static_cast<int>(row));
    if (next.named) {
      stem.assign(FolderPart(new_path));
      stem.append(read.titles, title_begin, next.title_end - title_begin);
      new_path = taken.NumberedName(stem, next.extension);
    }
    title_begin = next.title_end;
    new_names.AppendRow(new_path);
  }
  // A run that stopped at a row it could not read leaves the job collecting, with the new
  // names as far as it got: they show where it stopped, but nothing is corrected or renamed
  // from a list that was not read to its end, and the next run starts it afresh.
  if (read.unreadable) std::rethrow_exception(read.unreadable);
  job.SetPhase(JobPhase::kCorrecting);
  new_names.SelectRow(0);
  job.SetCorrectionText(new_names.RowText(new_names.SelectedRow()));
}

void GenerateList(Job& job) { GenerateList(job, MachineReadAheadLimits()); }

}  // namespace vellicor
