// Paths written to a terminal or a pipe one line each: a tab, a line feed and a backslash
// become \t, \n and \\, so that every line reads back unambiguously, and every other control
// byte and DEL becomes \x and two lowercase hexadecimal digits, so that no name can move the
// cursor or change the terminal. So do both bytes of a C1 control character (U+0080 to U+009F,
// \xc2\x9b) and a byte from 0x80 to 0x9F that is part of no UTF-8 character, which an 8-bit
// terminal obeys; every other byte is written as it is.
#pragma once

#include <string>
#include <string_view>

namespace vellicor::cli {

std::string LineText(std::string_view bytes);

// The columns that UTF-8 text takes on a terminal: one per character.
std::size_t Columns(std::string_view text);

}  // namespace vellicor::cli
