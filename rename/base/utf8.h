// UTF-8 sequences, read and written byte by byte. Names are kept as bytes; these
// say which bytes form characters and write the characters of a decoded title.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vellicor {

// Length of the valid UTF-8 sequence that starts at `at`, with its code point in
// `code_point`, or 0 when the byte there starts none: overlong forms, encoded
// surrogates and values past U+10FFFF are not valid.
std::size_t Utf8SequenceAt(std::string_view bytes, std::size_t at, char32_t& code_point);

// Appends the UTF-8 form of a code point up to U+10FFFF.
void AppendUtf8(std::string& out, char32_t code_point);

}  // namespace vellicor
