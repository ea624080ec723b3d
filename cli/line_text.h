// Paths written to a terminal or a pipe one line each: a tab, a line feed and a backslash
// become \t, \n and \\, so that every line reads back unambiguously; every other byte is
// written as it is.
#pragma once

#include <string>
#include <string_view>

namespace vellicor::cli {

std::string LineText(std::string_view bytes);

}  // namespace vellicor::cli
