// Generate List: a new path for every source row, named after its song title.
#include "rename/job/generate_list.h"

#include <string>
#include <string_view>

#include "rename/job/clash_numbering.h"
#include "rename/job/job.h"
#include "rename/titles/title_read_ahead.h"

namespace vellicor {

namespace {

// A separator would move the new file into another folder, a full stop would
// give it a second dot (which a corrected name may not have), the quote,
// question mark and asterisk are refused by many file systems, and a zero byte
// would cut the path short; no list row may hold one.
bool NeedsCleaning(char c) {
  switch (c) {
    case '"':
    case '.':
    case '?':
    case '*':
    case '\\':
    case '/':
    case '\0': return true;
    default: return false;
  }
}

// The title is UTF-8, and every byte of a character past ASCII is 0x80 or more,
// so replacing single ASCII bytes never splits a character.
std::string CleanedTitle(std::string title) {
  for (char& c : title) {
    if (NeedsCleaning(c)) c = '!';
  }
  return title;
}

// Up to and including the last separator, written as the source writes it, so
// a root path keeps its doubled separator. A bare name has no folder part: the
// new name is then relative to the same folder as the source.
std::string_view FolderPart(std::string_view source) {
  const std::size_t last = source.rfind(kFolderSeparator);
  return last == std::string_view::npos ? std::string_view() : source.substr(0, last + 1);
}

}  // namespace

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
    if (next.title) {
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
