// Generate List: a new path for every source row, named after its song title.
#include <string>
#include <string_view>

#include "rename/clash_numbering.h"
#include "rename/job.h"
#include "rename/song_title.h"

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

void EnterCorrectionPhase(Job& job) {
  job.SetButtonEnabled(JobButton::Button1, false);
  job.SetButtonEnabled(JobButton::Button2, false);
  job.SetButtonEnabled(JobButton::Button4, false);
  job.SetButtonEnabled(JobButton::Button5, true);
  job.SetButtonEnabled(JobButton::Button6, true);
}

}  // namespace

void Button4Click(Job& job) {
  RowList& sources = job.ListBox1();
  RowList& new_names = job.ListBox2();
  const int count = sources.RowCount();
  if (count == 0) return;

  // The new-name list is empty when the run starts, so the rows a new name is
  // compared with are exactly those this run appends.
  ClashIndex earlier_rows;
  for (int row = 0; row < count; ++row) {
    const std::string source = sources.RowText(row);
    const std::optional<std::string> title = ReadSongTitle(job.Files(), source);
    const std::string new_path =
        title ? earlier_rows.NumberedName(std::string(FolderPart(source)) + CleanedTitle(*title))
              : source;
    new_names.AppendRow(new_path);
    earlier_rows.AddRow(new_path);
    EnterCorrectionPhase(job);
    job.ReportProgress(row + 1, count);
  }
  new_names.SelectRow(0);
  job.SetEdit1Text(new_names.RowText(new_names.SelectedRow()));
}

}  // namespace vellicor
