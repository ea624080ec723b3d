// Which names may be one name where letter case is ignored. A pair wrongly called one name
// could make the move take another file for the one moved; a pair wrongly called two only
// refuses a change of letter case.
#include "rename/files/letter_case.h"

#include <gtest/gtest.h>

#include <string>

namespace vellicor {
namespace {

TEST(LetterCaseTest, NamesAreOneNameOnlyIfTheyDifferInPlainLetterCase) {
  struct Case {
    std::string a, b;
    bool same;
  };
  const Case cases[] = {
      {"tune.it", "TUNE.IT", true},
      {"chain1.it", "chain2.IT", false},
      {"a.it", "a.it ", false},
      {"\xc3\xa9t\xc3\xa9.it", "\xc3\x89T\xc3\x89.IT", true},  // été, ÉTÉ
      {"\xc3\xbf", "\xc5\xb8", true},                          // ÿ, Ÿ
      {"\xc3\x97", "\xc3\xb7", false},                         // ×, ÷: no letters
      {"\xc5\xbe\xc4\xb3", "\xc5\xbd\xc4\xb2", true},          // žĳ, ŽĲ
      {"\xce\xb1\xcf\x89", "\xce\x91\xce\xa9", true},          // αω, ΑΩ
      {"\xcf\x82", "\xce\xa3", false},                         // ς, Σ
      {"\xd0\xb6\xd1\x91", "\xd0\x96\xd0\x81", true},          // жё, ЖЁ
      {"\xc4\xb1", "I", false},                                // ı, I
      {"i", "\xc4\xb0", false},                                // i, İ
      {"stra\xc3\x9f"
       "e",
       "STRASSE", false},             // straße
      {"\xe9.it", "\xc9.it", false},  // Latin-1 bytes, not UTF-8
      {"\xe9.it", "\xe9.IT", true},
      {"\xe9", "\xff\xe9", false},  // a lone byte is kept apart from every spelling
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.a + " / " + test.b);
    EXPECT_EQ(SameNameIgnoringLetterCase(test.a, test.b), test.same);
    EXPECT_EQ(SameNameIgnoringLetterCase(test.b, test.a), test.same);
    // The key that names are counted under in a folder says the same.
    EXPECT_EQ(FoldedName(test.a) == FoldedName(test.b), test.same);
  }
}

}  // namespace
}  // namespace vellicor
