// What must hold for any bytes given to the journal reader, checked by the
// fuzz target and by the test that replays the inputs that once broke it.
#pragma once

#include <string>
#include <string_view>

namespace vellicor::testing {

// The file name the bytes are read under, which a chained journal's first checksum binds.
inline constexpr std::string_view kFuzzJournalName = "00000001.run";

// Empty when the reader's answer for these bytes is as it must be: a journal
// that the writer spells exactly as the whole lines read, nothing changed by
// a cut-short line added after them, and a defect named on a whole line
// after lines that read well.
std::string JournalPropertyViolation(std::string_view bytes);

}  // namespace vellicor::testing
