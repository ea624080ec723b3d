// What Help shows, in English: its lines joined by line feeds, as translators read it. The
// window translates it and gives it to the notice box with carriage returns instead, where
// the box breaks lines.
#pragma once

#include <string_view>

namespace vellicor::ui {

extern const std::string_view kHelpText;

}  // namespace vellicor::ui
