#include "listing/byte_text.h"

#include <gtest/gtest.h>

#include <QLineEdit>

namespace vellicor::ui {
namespace {

TEST(ByteTextTest, EveryByteStringComesBackByteForByteAlsoThroughALineEdit) {
  const std::string cases[] = {
      "/mods/plain.IT",
      "/mods/\xC3\xA9t\xC3\xA9.IT",  // valid UTF-8
      "/mods/\xF0\x9F\x8E\xB5.IT",   // four-byte sequence
      "/mods/caf\xE9.IT",            // Latin-1 byte, not UTF-8
      "/mods/\xFF\xFE\x80.IT",       // bytes that never start a sequence
      "/mods/cut\xE2\x82",           // sequence cut short at the end
      "/mods/\xC0\xAF.IT",           // overlong form of '/'
      "/mods/\xED\xB2\x80.IT",       // an encoded surrogate
      "/mods/\xF4\x90\x80\x80.IT",   // past U+10FFFF
      "/mods/mixed\xC3\xA9\xE9\xC3.IT",
      std::string("/mods/\x01\x1F\x7F tab\t.IT"),
  };
  QLineEdit edit;
  for (const std::string& bytes : cases) {
    SCOPED_TRACE(bytes);
    EXPECT_EQ(listing::UnescapedBytes(listing::EscapedText(bytes)), bytes);
    edit.setText(listing::EscapedText(bytes));
    EXPECT_EQ(listing::UnescapedBytes(edit.text()), bytes);
  }
}

TEST(ByteTextTest, ValidTextShowsAsItsCharactersAndTypedTextBecomesUtf8) {
  EXPECT_EQ(listing::EscapedText("\xC3\xA9t\xC3\xA9"), QString::fromUtf8("\xC3\xA9t\xC3\xA9"));
  EXPECT_EQ(listing::UnescapedBytes(QString::fromUtf8("\xC3\x84rger \xF0\x9F\x8E\xB5")),
            "\xC3\x84rger \xF0\x9F\x8E\xB5");
  // Only the escape range maps back to single bytes; any other lone surrogate
  // cannot be written as UTF-8 and becomes U+FFFD.
  EXPECT_EQ(listing::UnescapedBytes(QString(QChar(0xD800))), "\xEF\xBF\xBD");
}

}  // namespace
}  // namespace vellicor::ui
