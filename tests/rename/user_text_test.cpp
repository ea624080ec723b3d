#include "rename/base/user_text.h"

#include <gtest/gtest.h>

namespace vellicor {
namespace {

TEST(UserTextTest, EnglishFillsEachPlaceholderOnceWithItsArgument) {
  const struct {
    UserText text;
    std::string english;
  } cases[] = {
      {UserText("T", "No Extention Found"), "No Extention Found"},
      {UserText("T", "Error Converting %1 InTo %2").With("/a/b.it").With("/a/B.IT"),
       "Error Converting /a/b.it InTo /a/B.IT"},
      // Arguments in another order than given, one twice.
      {UserText("T", "%2 <- %1 (%2)").With("x").With("y"), "y <- x (y)"},
      // An argument is never filled in itself, whatever it holds.
      {UserText("T", "%1 and %2").With("100%2").With("%1"), "100%2 and %1"},
      // Bytes that are no UTF-8 stay as they are.
      {UserText("T", "[%1]").With("caf\xe9"), "[caf\xe9]"},
      // A percent sign before anything else, and a placeholder without an argument, stay.
      {UserText("T", "50% of %1, %3, %").With("it"), "50% of it, %3, %"},
      {UserText("T", "%n stays without a count"), "%n stays without a count"},
      {CountedUserText("T", "%n Files Renamed.").Of(1), "1 Files Renamed."},
      {CountedUserText("T", "%n of %1").Of(12).With("them"), "12 of them"},
      {UserText("T", "This run cannot be undone: %1.")
           .With(UserText("T", "the folder %1 cannot be used").With("/s")),
       "This run cannot be undone: the folder /s cannot be used."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.english);
    EXPECT_EQ(c.text.English(), c.english);
  }
}

TEST(UserTextTest, FilledPutsTheArgumentsIntoAnotherPatternAndLetsNestedTextsBeWrittenAnew) {
  const UserText text = UserText("T", "Error Converting %1 InTo %2: %3")
                            .With("/a")
                            .With("/b")
                            .With(UserText("T", "taken"));
  const auto shout = [](const UserText& nested) { return std::string(nested.Pattern()) + "!"; };
  EXPECT_EQ(text.Filled("%3 (%2 <- %1)", shout), "taken! (/b <- /a)");
  EXPECT_STREQ(text.Context(), "T");
  EXPECT_STREQ(text.Pattern(), "Error Converting %1 InTo %2: %3");
  EXPECT_FALSE(text.IsCounted());
  const UserText counted = CountedUserText("T", "%n Files Restored.").Of(3);
  EXPECT_TRUE(counted.IsCounted());
  EXPECT_EQ(counted.Count(), 3);
  EXPECT_EQ(counted.Filled("%n Dateien", shout), "3 Dateien");
}

}  // namespace
}  // namespace vellicor
