// Names compared as a file system that ignores letter case may compare them.
#pragma once

#include <string>
#include <string_view>

namespace vellicor {

// Whether two names can be one name where letter case is ignored: equal once the letters with
// one plain capital and one plain small form are folded (ASCII, and the letters of Latin-1,
// Latin Extended-A, Greek and Cyrillic, as exFAT and NTFS fold them). Every other character,
// and every byte that is not UTF-8, must be equal. Where a file system folds more (final
// sigma, dotted I, the rest of Unicode), the names count as two: a move is refused then, but
// another file is never taken for the one moved.
bool SameNameIgnoringLetterCase(std::string_view a, std::string_view b);

// The name with those letters folded, as a key: two names are one name in the sense above
// exactly when their folded names are equal.
std::string FoldedName(std::string_view name);

}  // namespace vellicor
