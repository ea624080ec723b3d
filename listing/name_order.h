// The order of names in every listing of the program: alphabetical, letter case ignored, by
// the user's locale.
#pragma once

#include <QCollator>
#include <string>
#include <vector>

namespace vellicor::listing {

// The collator of the default locale, case ignored. The C locale would compare code points
// (uppercase before lowercase, accented letters last), so English collation stands in for it.
QCollator NameCollator();

// Sorts `names` (bytes) by their ReadableName under NameCollator(); names that compare equal
// keep a fixed order by their bytes.
void SortNames(std::vector<std::string>& names);

}  // namespace vellicor::listing
