// Byte strings shown in and read back from Qt's text widgets. Names may hold
// bytes that are not valid UTF-8; such bytes travel through a QString as the
// lone surrogates U+DC80..U+DCFF (one per byte), which no valid UTF-8 can
// produce, so reading the text back gives the very same bytes.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace vellicor::listing {

QString EscapedText(std::string_view bytes);
std::string UnescapedBytes(const QString& text);

}  // namespace vellicor::listing
