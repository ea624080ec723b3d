/*
 * Turns bytes into a QString and back, valid UTF-8 as its characters and each other byte as one
 * lone surrogate.
 */
#include "listing/byte_text.h"

#include <cstddef>

#include "rename/base/utf8.h"

namespace vellicor::listing {

namespace {

constexpr char16_t kEscapeBase = 0xDC00;

}  // namespace

QString EscapedText(std::string_view bytes) {
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  std::size_t at = 0;
  while (at < bytes.size()) {
    char32_t cp = 0;
    const std::size_t length = Utf8SequenceAt(bytes, at, cp);
    // No valid sequence starts here: only this byte is escaped (0xFF becomes U+DCFF), and decoding
    // resumes at the next.
    if (length == 0) {
      text += QChar(static_cast<char16_t>(kEscapeBase + static_cast<unsigned char>(bytes[at])));
      ++at;
      continue;
    }
    if (QChar::requiresSurrogates(cp)) {
      text += QChar(QChar::highSurrogate(cp));
      text += QChar(QChar::lowSurrogate(cp));
    } else {
      text += QChar(static_cast<char16_t>(cp));
    }
    at += length;
  }
  return text;
}

std::string UnescapedBytes(const QString& text) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()));
  const qsizetype size = text.size();
  for (qsizetype i = 0; i < size; ++i) {
    const char16_t unit = text.at(i).unicode();
    // Pairs are tested before escapes because a low half can fall in the escape range: U+1F480 is
    // D83D DC80, and its second unit alone would read as byte 0x80.
    if (QChar::isHighSurrogate(unit) && i + 1 < size && text.at(i + 1).isLowSurrogate()) {
      AppendUtf8(bytes, QChar::surrogateToUcs4(unit, text.at(i + 1).unicode()));
      ++i;
    } else if (unit >= kEscapeBase + 0x80 && unit <= kEscapeBase + 0xFF) {
      bytes += static_cast<char>(unit - kEscapeBase);
    } else if (QChar::isSurrogate(unit)) {
      // Any other lone surrogate stands for no byte and has no UTF-8 form.
      AppendUtf8(bytes, QChar::ReplacementCharacter);
    } else {
      AppendUtf8(bytes, unit);
    }
  }
  return bytes;
}

}  // namespace vellicor::listing
