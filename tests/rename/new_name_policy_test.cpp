#include "rename/job/new_name_policy.h"

#include <gtest/gtest.h>

#include <string>

namespace vellicor {
namespace {

TEST(NewNamePolicyTest, CleansTheBytesNoNameMayHold) {
  const struct {
    std::string title;
    std::string cleaned;
  } cases[] = {
      {"a/b\\c", "a!b!c"},
      {"Mr. \"Big\"?*", "Mr! !Big!!!"},
      {std::string("x\0y", 3), "x!y"},
      {"tab\there\x1F\x7F", "tab!here!!"},
      // C1 controls, U+0080 to U+009F, are two bytes and become one "!".
      {"x\xC2\x80y\xC2\x9B"
       "2J\xC2\x9F",
       "x!y!2J!"},
      {"\xC2\x8F\xFF", "!\xFF"},
      // Everything else stays, the bytes of characters past ASCII among them.
      {"<a>:b|c! -_,;'()[]{}~", "<a>:b|c! -_,;'()[]{}~"},
      {"Caf\xC3\xA9 \xE2\x99\xAA", "Caf\xC3\xA9 \xE2\x99\xAA"},
      {"\xC2\x7F\xC2\xA0\xC2", "\xC2!\xC2\xA0\xC2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    EXPECT_EQ(CleanedTitle(c.title), c.cleaned);
  }
}

TEST(NewNamePolicyTest, TellsTitlesThatShowNothing) {
  const struct {
    const char* title;
    bool shows_something;
  } cases[] = {
      {"", false},
      {"    ", false},
      {"\t\r\n\x7F", false},
      {"\xC2\xA0\xC2\xAD", false},                  // no-break space, soft hyphen
      {"\xE2\x80\x8B\xE3\x80\x80", false},          // zero-width space, ideographic space
      {"\xEF\xBB\xBF\xE2\xA0\x80\xCD\x8F", false},  // BOM, blank Braille, grapheme joiner
      {" a ", true},
      {"\xE2\xA0\x81", true},  // a Braille dot shows
      {"\xC2\xA1", true},      // the first printable character after the no-break space
      {"  \xFF", true},        // not UTF-8: left to the cleaning, never taken for blank
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    EXPECT_EQ(ShowsSomething(c.title), c.shows_something);
  }
}

}  // namespace
}  // namespace vellicor
