// What a song title makes of a new name. Generate List names a row's file after its title when
// the title shows something, with the bytes that no name may hold cleaned to "!"; the name ends
// in its format's extension (NewNameExtension, rename/titles/module_format.h), put there with
// the clash number by ClashIndex::NumberedName.
#pragma once

#include <string>
#include <string_view>

namespace vellicor {

// Whether a player would show anything of the title (UTF-8): a title of spaces only, of controls
// or of marks that take no room names nothing, and its row keeps its source path.
bool ShowsSomething(std::string_view title);

// The title with every byte that a name may not hold replaced by "!": the folder separators, the
// full stop, the quote, question mark and asterisk, and the control characters (0x00 to 0x1F,
// 0x7F, and the C1 controls U+0080 to U+009F, each one "!").
std::string CleanedTitle(std::string title);

}  // namespace vellicor
