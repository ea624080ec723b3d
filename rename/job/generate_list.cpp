// Generate List: a new path for every source row, named after its song title.
#include "rename/job/generate_list.h"

#include <string>
#include <string_view>

#include "rename/base/utf8.h"
#include "rename/job/clash_numbering.h"
#include "rename/job/job.h"
#include "rename/job/path_parts.h"
#include "rename/titles/title_read_ahead.h"

namespace vellicor {

namespace {

// A separator would move the new file into another folder, a full stop would
// give it a second dot (which a corrected name may not have), the quote,
// question mark and asterisk are refused by many file systems, a zero byte
// would cut the path short (no list row may hold one), and a control byte
// makes a name that the move refuses and no file manager shows faithfully.
bool NeedsCleaning(char c) {
  switch (c) {
    case '"':
    case '.':
    case '?':
    case '*':
    case '\\':
    case '/':
    case '\x7F': return true;
    default: return static_cast<unsigned char>(c) < 0x20;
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

// Characters that players show as nothing: controls, spaces of every width and
// the marks that take no room.
bool IsInvisible(char32_t c) {
  return c <= 0x20 || (c >= 0x7F && c <= 0xA0) || c == 0xAD || c == 0x034F || c == 0x180E ||
         (c >= 0x2000 && c <= 0x200F) || (c >= 0x2028 && c <= 0x202F) ||
         (c >= 0x205F && c <= 0x206F) || c == 0x2800 || c == 0x3000 || c == 0xFEFF;
}

// A title of spaces only, or of nothing a player would show, names nothing.
bool ShowsSomething(std::string_view title) {
  char32_t c = 0;
  for (std::size_t at = 0; at < title.size();) {
    const std::size_t length = Utf8SequenceAt(title, at, c);
    if (length == 0) return true;  // not a character of ours: leave it to the cleaning
    if (!IsInvisible(c)) return true;
    at += length;
  }
  return false;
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
