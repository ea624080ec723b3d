// UpDate: checks the corrected path in the correction text and writes it into the selected
// row of the new-name list, or tells the user why not.
#include "rename/base/errors.h"
#include "rename/job/job.h"

namespace vellicor {

void ApplyCorrection(Job& job) {
  const std::string text = job.CorrectionText();
  bool illegal_character = false;
  int dot_count = 0;
  // Every position is looked at, the folder part too: the rules count dots in
  // the whole path, not in a file name.
  for (const char c : text) {
    if (c == '"' || c == '?' || c == '*') illegal_character = true;
    if (c == '.') ++dot_count;
  }

  if (!illegal_character && dot_count == 1) {
    RowList& new_names = job.NewNames();
    // With no selected row ReplaceRow throws before anything has changed.
    new_names.ReplaceRow(new_names.SelectedRow(), text);
    new_names.SelectRow(job.Sources().SelectedRow());
  } else if (dot_count == 0) {
    job.ShowNotice("No Extention Found");
  } else if (dot_count > 1) {
    job.ShowNotice("There can only be one dot (\".\") in a file name");
  } else {
    job.ShowNotice("Ileagal Character Found");
  }
}

}  // namespace vellicor
