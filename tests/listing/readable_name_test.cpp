#include "listing/readable_name.h"

#include <gtest/gtest.h>

#include <string>

namespace vellicor::listing {
namespace {

struct Case {
  std::string bytes;
  std::u16string shown;
};

TEST(ReadableNameTest, ValidUtf8ReadsAsItselfAndEachOtherByteAsOneReplacementCharacter) {
  const Case cases[] = {
      {"tune.it", u"tune.it"},
      {"\xc3\x84rger.it", u"\u00c4rger.it"},              // valid two-byte sequence
      {"\xf0\x9f\x8e\xb5.it", u"\U0001F3B5.it"},          // four bytes, outside the BMP
      {"caf\xe9.it", u"caf\ufffd.it"},                    // a lone Latin-1 byte
      {"\xe2\x82", u"\ufffd\ufffd"},                      // cut short at the end
      {"\xc0\xaf", u"\ufffd\ufffd"},                      // overlong form of "/"
      {"\xed\xa0\x80", u"\ufffd\ufffd\ufffd"},            // an encoded surrogate
      {"\xf4\x90\x80\x80", u"\ufffd\ufffd\ufffd\ufffd"},  // past U+10FFFF
      {"\xff\xc3\xa9\xfe", u"\ufffd\u00e9\ufffd"},        // valid between invalid bytes
      {"\x01\x7f", u"\u0001\u007f"},                      // control bytes are valid UTF-8
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadableName(c.bytes), QString::fromStdU16String(c.shown)) << c.bytes;
  }
}

}  // namespace
}  // namespace vellicor::listing
