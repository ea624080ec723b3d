#include "cli/line_text.h"

#include <gtest/gtest.h>

#include <string>

namespace vellicor::cli {
namespace {

// What a row of --list, --rename or --history shows of a path's bytes: nothing a terminal
// obeys, neither a C0 nor a C1 control, in UTF-8 or as a lone byte an 8-bit terminal reads.
TEST(LineTextTest, WritesEveryControlAsAnEscapeAndAllElseAsItIs) {
  const struct {
    const char* name;
    std::string bytes;
    std::string text;
  } cases[] = {
      {"plain UTF-8", "Caf\xC3\xA9 \xE2\x96\x91.IT", "Caf\xC3\xA9 \xE2\x96\x91.IT"},
      {"tab, line feed, backslash", "a\tb\nc\\d", "a\\tb\\nc\\\\d"},
      {"C0 controls and DEL", std::string("\x1b[2J\x07\x7f") + '\0', "\\x1b[2J\\x07\\x7f\\x00"},
      {"C1 controls in UTF-8",
       "\xC2\x80 \xC2\x9B"
       "2J \xC2\x9F",
       "\\xc2\\x80 \\xc2\\x9b2J \\xc2\\x9f"},
      {"the characters around the C1 controls", "\xC2\xA0\xC2\xA9\x7e", "\xC2\xA0\xC2\xA9~"},
      {"C1 bytes outside UTF-8",
       "zz\x9b"
       "2J\x9bH-clear.it",
       "zz\\x9b2J\\x9bH-clear.it"},
      {"a lead byte before a C1 byte", "\xE2\x9B", "\xE2\\x9b"},
      {"C1 bytes as continuations", "\xE2\x80\x9C", "\xE2\x80\x9C"},
      {"other bytes outside UTF-8", "caf\xE9 \xFF\xA0", "caf\xE9 \xFF\xA0"},
      {"a lone C2 at the end", "x\xC2", "x\xC2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LineText(c.bytes), c.text);
  }
}

}  // namespace
}  // namespace vellicor::cli
