/*
 * Reads the bytes once, then checks either the defect or the journal that came back, and returns a
 * text for the first property that fails.
 */
#include "tests/fuzz/journal_properties.h"

#include <algorithm>

#include "rename/journal/journal_format.h"

namespace vellicor::testing {

std::string JournalPropertyViolation(std::string_view bytes) {
  const auto read = ReadJournal(bytes, kFuzzJournalName);
  // Counts only finished lines, so a defect named on a cut-short last line is a violation.
  const auto lines = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
  if (!read) {
    const JournalDefect* defect = &read.error();
    if (defect->line < 1 || static_cast<std::size_t>(defect->line) > lines) {
      return "a defect on line " + std::to_string(defect->line) + " of " + std::to_string(lines);
    }
    if (defect->problem.English().empty()) return "a defect without a problem";
    // The lines above the one at fault read well.
    std::size_t start = 0;
    for (int line = 1; line < defect->line; ++line) start = bytes.find('\n', start) + 1;
    if (!ReadJournal(bytes.substr(0, start), kFuzzJournalName).ok()) {
      return "the lines before line " + std::to_string(defect->line) + " do not read";
    }
    return {};
  }
  const Journal& journal = read.value();
  // substr clamps the length, so a whole_length that is too large is caught by the comparison
  // below.
  const std::string_view whole = bytes.substr(0, journal.whole_length);
  if (journal.whole_length > bytes.size() || (!whole.empty() && whole.back() != '\n') ||
      bytes.find('\n', journal.whole_length) != std::string_view::npos) {
    return "whole_length " + std::to_string(journal.whole_length) + " is not after the last line";
  }
  if (WriteJournal(journal, kFuzzJournalName) != whole)
    return "the writer spells the journal otherwise";
  const auto longer = ReadJournal(std::string(whole) + "cut short\t", kFuzzJournalName);
  if (!longer || WriteJournal(longer.value(), kFuzzJournalName) != whole) {
    return "a cut-short line after the whole ones changes what is read";
  }
  return {};
}

}  // namespace vellicor::testing
