// A row's path taken apart at its last separator, written as the row writes it.
#pragma once

#include <string_view>

namespace vellicor {

// Up to and including the last separator, so a root path keeps its doubled
// separator; empty for a bare name.
std::string_view FolderPart(std::string_view path);

// What follows the last separator: the whole text for a bare name.
std::string_view FileNamePart(std::string_view path);

}  // namespace vellicor
