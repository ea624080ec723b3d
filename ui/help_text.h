// What Help shows.
#pragma once

#include <string_view>

namespace vellicor::ui {

extern const std::string_view kHelpText;

}  // namespace vellicor::ui
