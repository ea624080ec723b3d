/*
 * Decodes bytes to UTF-16 one sequence at a time, moving on a single byte after each one that does
 * not decode.
 */
#include "listing/readable_name.h"

#include "rename/base/utf8.h"

namespace vellicor::listing {

QString ReadableName(std::string_view bytes) {
  QString text;
  // Enough room: no byte gives more than one UTF-16 unit, and a four-byte sequence gives two.
  text.reserve(static_cast<qsizetype>(bytes.size()));
  for (std::size_t at = 0; at < bytes.size();) {
    char32_t code = 0;
    const std::size_t length = Utf8SequenceAt(bytes, at, code);
    if (length == 0) {
      text.append(QChar(QChar::ReplacementCharacter));
      ++at;
      continue;
    }
    if (QChar::requiresSurrogates(code)) {
      text.append(QChar(QChar::highSurrogate(code)));
      text.append(QChar(QChar::lowSurrogate(code)));
    } else {
      text.append(QChar(static_cast<char16_t>(code)));
    }
    at += length;
  }
  return text;
}

}  // namespace vellicor::listing
