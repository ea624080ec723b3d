// Which file names stand for module files: those ending in the extension of one of the five
// formats that Vellicor reads itself, or of any other format the module player opens. Letter
// case is ignored.
#pragma once

#include <string_view>

namespace vellicor {

// Whether the name (or path) ends in a module format's extension.
bool HasModuleExtension(std::string_view name);

// Whether it ends in the extension of a format that only the module player reads.
bool HasOtherFormatExtension(std::string_view name);

}  // namespace vellicor
