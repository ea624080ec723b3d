// Generate List: a new path for every source row, named after its song title.
#include "rename/job/generate_list.h"

#include <string>

#include "rename/job/clash_numbering.h"
#include "rename/job/job.h"
#include "rename/job/new_name_policy.h"
#include "rename/job/path_parts.h"
#include "rename/titles/title_read_ahead.h"

namespace vellicor {

void GenerateList(Job& job, ReadAheadLimits limits) {
  RowList& sources = job.Sources();
  RowList& new_names = job.NewNames();
  const int count = sources.RowCount();
  if (count == 0) return;

  // The titles are read ahead; everything else happens here, row by row, and
  // the first row that cannot be read ends the run as if it had been read
  // alone: the titles of the rows after it are never used.
  TitleReadAhead titles(job.Files(), sources, count, limits);
  // The new-name list is empty when the run starts, so the rows a new name is
  // compared with are exactly those this run appends.
  ClashIndex earlier_rows;
  std::string stem;  // kept from row to row for its storage
  for (int row = 0; row < count; ++row) {
    TitleReadAhead::Row next = titles.Next();
    std::string new_path;
    if (next.title && ShowsSomething(next.title->text)) {
      stem.assign(FolderPart(next.source));
      stem.append(CleanedTitle(std::move(next.title->text)));
      new_path = earlier_rows.NumberedName(stem, next.title->format);
    } else {
      new_path = std::move(next.source);
    }
    new_names.AppendRow(new_path);
    earlier_rows.AddRow(new_path);
    job.SetPhase(JobPhase::kCorrecting);
    job.ReportProgress(row + 1, count);
  }
  new_names.SelectRow(0);
  job.SetCorrectionText(new_names.RowText(new_names.SelectedRow()));
}

void GenerateList(Job& job) { GenerateList(job, MachineReadAheadLimits()); }

}  // namespace vellicor
