// UpDate: checks the corrected path in the correction text and writes it into the selected
// row of the new-name list, or tells the user why not.
#include <optional>
#include <string_view>

#include "rename/base/errors.h"
#include "rename/job/job.h"
#include "rename/job/path_parts.h"

namespace vellicor {

namespace {

// The three characters that many file systems refuse in a name, with the words that name
// them in the notice; nothing for any other character.
std::optional<UserText> RefusedCharacterName(char c) {
  switch (c) {
    case '"': return UserText("Notice", "\" (double quote)");
    case '?': return UserText("Notice", "? (question mark)");
    case '*': return UserText("Notice", "* (asterisk)");
    default: return std::nullopt;
  }
}

}  // namespace

void ApplyCorrection(Job& job) {
  const std::string text = job.CorrectionText();
  // Only the file name is checked: folders with dots (hidden ones, "v1.2 mods") are
  // everywhere, and the folder part is the user's to choose.
  const std::string_view name = FileNamePart(text);
  std::optional<UserText> refused;
  int dot_count = 0;
  for (const char c : name) {
    if (!refused) refused = RefusedCharacterName(c);
    if (c == '.') ++dot_count;
  }

  if (!refused && dot_count == 1) {
    RowList& new_names = job.NewNames();
    const int row = new_names.SelectedRow();
    // A bare name stays in the file's own folder. With no selected row RowText and
    // ReplaceRow throw before anything has changed.
    const std::string new_path = name.size() == text.size()
                                     ? std::string(FolderPart(job.Sources().RowText(row))) + text
                                     : text;
    new_names.ReplaceRow(row, new_path);
    new_names.SelectRow(job.Sources().SelectedRow());
    if (new_path != text) job.SetCorrectionText(new_path);
  } else if (dot_count == 0) {
    job.ShowNotice(UserText("Notice", "No Extension Found"));
  } else if (dot_count > 1) {
    job.ShowNotice(UserText("Notice", "There can only be one dot (\".\") in a file name"));
  } else {
    job.ShowNotice(UserText("Notice", "Illegal Character Found: %1").With(*refused));
  }
}

}  // namespace vellicor
