#include "cli/line_text.h"

#include <cstddef>
#include <string>

#include "rename/base/utf8.h"

namespace vellicor::cli {

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

bool IsControl(unsigned char byte) { return byte < 0x20 || byte == 0x7f; }

// U+0080 to U+009F; a terminal obeys them as it does C0 controls (U+009B starts a control
// sequence as ESC [ does).
bool IsC1Control(char32_t code_point) { return code_point >= 0x80 && code_point <= 0x9f; }

// A byte from 0x80 to 0x9F outside any UTF-8 character: an 8-bit terminal reads it as a C1
// control.
bool IsC1ControlByte(unsigned char byte) { return byte >= 0x80 && byte <= 0x9f; }

void AppendEscaped(std::string& text, unsigned char byte) {
  text += "\\x";
  text += kHexDigits[byte >> 4];
  text += kHexDigits[byte & 15U];
}

}  // namespace

std::string LineText(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    const char c = bytes[at];
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '\t': text += "\\t"; continue;
      case '\n': text += "\\n"; continue;
      case '\\': text += "\\\\"; continue;
      default: break;
    }
    if (byte < 0x80) {
      if (IsControl(byte)) {
        AppendEscaped(text, byte);
      } else {
        text += c;
      }
      continue;
    }
    char32_t code_point = 0;
    const std::size_t length = Utf8SequenceAt(bytes, at, code_point);
    if (length == 0) {
      if (IsC1ControlByte(byte)) {
        AppendEscaped(text, byte);
      } else {
        text += c;
      }
      continue;
    }
    for (std::size_t i = 0; i < length; ++i) {
      if (IsC1Control(code_point)) {
        AppendEscaped(text, static_cast<unsigned char>(bytes[at + i]));
      } else {
        text += bytes[at + i];
      }
    }
    at += length - 1;
  }
  return text;
}

std::size_t Columns(std::string_view text) {
  std::size_t columns = 0;
  for (const char byte : text) {
    if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80) ++columns;
  }
  return columns;
}

}  // namespace vellicor::cli
