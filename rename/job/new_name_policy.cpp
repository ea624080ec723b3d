#include "rename/job/new_name_policy.h"

#include <cstddef>

#include "rename/base/utf8.h"

namespace vellicor {

namespace {

// A separator would move the new file into another folder, a full stop would
// give it a second dot (which a corrected name may not have), the quote,
// question mark and asterisk are refused by many file systems, a zero byte
// would cut the path short (no list row may hold one), and a control byte
// makes a name that the move refuses and no file manager shows faithfully.
bool NeedsCleaning(char c) {
  switch (c) {
    case '"':
    case '.':
    case '?':
    case '*':
    case '\\':
    case '/':
    case '\x7F': return true;
    default: return static_cast<unsigned char>(c) < 0x20;
  }
}

// U+0080 to U+009F, the C1 controls, in UTF-8: invisible, and 0x9B starts a terminal's
// control sequence as ESC [ does.
bool IsC1ControlAt(std::string_view text, std::size_t at) {
  if (text[at] != '\xC2' || at + 1 == text.size()) return false;
  const auto next = static_cast<unsigned char>(text[at + 1]);
  return next >= 0x80 && next <= 0x9F;
}

// Characters that players show as nothing: controls, spaces of every width and
// the marks that take no room.
bool IsInvisible(char32_t c) {
  return c <= 0x20 || (c >= 0x7F && c <= 0xA0) || c == 0xAD || c == 0x034F || c == 0x180E ||
         (c >= 0x2000 && c <= 0x200F) || (c >= 0x2028 && c <= 0x202F) ||
         (c >= 0x205F && c <= 0x206F) || c == 0x2800 || c == 0x3000 || c == 0xFEFF;
}

}  // namespace

bool ShowsSomething(std::string_view title) {
  char32_t c = 0;
  for (std::size_t at = 0; at < title.size();) {
    const std::size_t length = Utf8SequenceAt(title, at, c);
    if (length == 0) return true;  // not a character of ours: leave it to the cleaning
    if (!IsInvisible(c)) return true;
    at += length;
  }
  return false;
}

// The title is UTF-8, and every byte of a character past ASCII is 0x80 or more,
// so replacing single ASCII bytes never splits a character; a C1 control, two
// bytes, becomes one "!" as a C0 control does.
std::string CleanedTitle(std::string title) {
  std::size_t length = 0;
  for (std::size_t at = 0; at < title.size(); ++at) {
    char c = title[at];
    if (IsC1ControlAt(title, at)) {
      c = '!';
      ++at;
    } else if (NeedsCleaning(c)) {
      c = '!';
    }
    title[length++] = c;
  }
  title.resize(length);
  return title;
}

}  // namespace vellicor
