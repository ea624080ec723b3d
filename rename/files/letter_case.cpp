#include "rename/files/letter_case.h"

#include <cstddef>

#include "rename/base/utf8.h"

namespace vellicor {

namespace {

// A byte that starts no UTF-8 character, kept apart from every code point.
constexpr char32_t kLoneByte = 0x110000;

// The small form of a capital in the ranges the names are folded in; anything else as it is.
char32_t SmallForm(char32_t c) {
  const auto in = [c](char32_t first, char32_t last) { return c >= first && c <= last; };
  const bool even = c % 2 == 0;
  if (in(U'A', U'Z')) return c + 0x20;
  if (in(0x00C0, 0x00DE) && c != 0x00D7) return c + 0x20;  // not the multiplication sign
  if (c == 0x0178) return 0x00FF;                          // Ÿ
  // Latin Extended-A pairs a capital with the small letter after it; the dotted and dotless
  // I (U+0130, U+0131), kra (U+0138), ŉ (U+0149) and long s (U+017F) stay as they are.
  if ((in(0x0100, 0x012F) || in(0x0132, 0x0137) || in(0x014A, 0x0177)) && even) return c + 1;
  if ((in(0x0139, 0x0148) || in(0x0179, 0x017E)) && !even) return c + 1;
  // Greek without the accented letters and without final sigma, which folds to Σ as σ does.
  if (in(0x0391, 0x03A1) || in(0x03A3, 0x03A9)) return c + 0x20;
  if (in(0x0410, 0x042F)) return c + 0x20;  // Cyrillic А–Я
  if (in(0x0400, 0x040F)) return c + 0x50;  // Ѐ–Џ
  return c;
}

// The folded character at `at`; moves `at` past it.
char32_t FoldedAt(std::string_view name, std::size_t& at) {
  char32_t c = 0;
  const std::size_t length = Utf8SequenceAt(name, at, c);
  if (length == 0) {
    c = kLoneByte + static_cast<unsigned char>(name[at]);
    ++at;
    return c;
  }
  at += length;
  return SmallForm(c);
}

}  // namespace

bool SameNameIgnoringLetterCase(std::string_view a, std::string_view b) {
  std::size_t at_a = 0;
  std::size_t at_b = 0;
  while (at_a < a.size() && at_b < b.size()) {
    if (FoldedAt(a, at_a) != FoldedAt(b, at_b)) return false;
  }
  return at_a == a.size() && at_b == b.size();
}

std::string FoldedName(std::string_view name) {
  std::string folded;
  folded.reserve(name.size());
  std::size_t at = 0;
  while (at < name.size()) {
    const char32_t c = FoldedAt(name, at);
    if (c < kLoneByte) {
      AppendUtf8(folded, c);
    } else {
      // 0xFF begins no UTF-8 character: a lone byte after it stays apart from every character.
      folded += '\xff';
      folded += static_cast<char>(c - kLoneByte);
    }
  }
  return folded;
}

}  // namespace vellicor
