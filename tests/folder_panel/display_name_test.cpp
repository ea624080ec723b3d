#include "ui/folder_panel/display_name.h"

#include <gtest/gtest.h>

#include <string>

namespace vellicor::ui {
namespace {

struct Case {
  std::string bytes;
  std::u16string shown;
};

TEST(DisplayNameTest, ValidUtf8ReadsAsItselfAndOtherBytesAsLatin1) {
  const Case cases[] = {
      {"tune.it", u"tune.it"},
      {"\xc3\x84rger.it", u"\u00c4rger.it"},              // valid two-byte sequence
      {"\xf0\x9f\x8e\xb5.it", u"\U0001F3B5.it"},          // four bytes, outside the BMP
      {"caf\xe9.it", u"caf\u00e9.it"},                    // a lone Latin-1 byte
      {"\xc3", u"\u00c3"},                                // cut short at the end
      {"\xc0\xaf", u"\u00c0\u00af"},                      // overlong form of "/"
      {"\xed\xa0\x80", u"\u00ed\u00a0\u0080"},            // an encoded surrogate
      {"\xf4\x90\x80\x80", u"\u00f4\u0090\u0080\u0080"},  // past U+10FFFF
      {"\xff\xfe", u"\u00ff\u00fe"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DisplayName(c.bytes), QString::fromStdU16String(c.shown)) << c.bytes;
  }
}

}  // namespace
}  // namespace vellicor::ui
