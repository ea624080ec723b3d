/*
 * Checks that Localized puts a UserText into the language of the loaded catalogue and leaves the
 * bytes of its arguments alone. The loaded catalogue is shared by the whole process, so TearDown
 * unloads it and no language reaches the next test.
 */
#include "language/localized_text.h"

#include <gtest/gtest.h>

#include "language/catalogues.h"
#include "rename/base/errors.h"
#include "rename/files/move_report.h"

namespace vellicor::language {
namespace {

class LocalizedTextTest : public ::testing::Test {
 protected:
  void TearDown() override { LoadCatalogues({}, {}); }
  static void Load(const char* language) {
    // LoadCatalogues returns an empty name when nothing was loaded. A fatal assertion leaves only
    // this function, so the calling test still goes on.
    ASSERT_FALSE(
        LoadCatalogues({QString::fromLatin1(language)}, QStringLiteral(VELLICOR_BUILD_CATALOGUES))
            .isEmpty());
  }
};

TEST_F(LocalizedTextTest, WithoutACatalogueEveryTextIsItsEnglishByteForByte) {
  LoadCatalogues({}, {});
  // The last text has a bare percent sign and an argument that looks like a placeholder; both must
  // come through unchanged.
  const UserText texts[] = {
      MoveFailureText({"/m/caf\xe9.it", "/m/\xff.IT"}),
      RenamedCountText(1),
      RestoredCountText(12),
      FileReadError(32).Text(),
      UserText("Notice", "This run cannot be undone: %1.").With(UserText("Error", "Disk full")),
      UserText("Nowhere", "%1 and 100%").With("%2"),
  };
  for (const UserText& text : texts) {
    SCOPED_TRACE(text.English());
    EXPECT_EQ(Localized(text), text.English());
  }
}

TEST_F(LocalizedTextTest, PatternsAndNestedTextsAreTranslatedAndArgumentsKeepTheirBytes) {
  Load("de");
  // A name that is no UTF-8 stays the very bytes, so the box shows it as the lists do.
  EXPECT_EQ(Localized(MoveFailureText({"/m/caf\xe9.it", "/m/Caf\xc3\xa9.IT"})),
            "Fehler beim Umbenennen von /m/caf\xe9.it in /m/Caf\xc3\xa9.IT");
  EXPECT_EQ(Localized(FileReadError(32).Text()), "E/A-Fehler 32");
  // The inner text is translated on its own and then put into the translated pattern.
  EXPECT_EQ(Localized(UserText("Notice", "This run cannot be undone: %1.")
                          .With(UserText("Error", "Disk full"))),
            "Dieser Umbenennungslauf kann nicht rückgängig gemacht werden: Datenträger voll.");
}

TEST_F(LocalizedTextTest, CountedTextsTakeThePluralOfTheirLanguage) {
  // The languages differ at zero: German uses the singular for 1 only, so 0 gives "Dateien", while
  // French uses it for 0 and 1.
  const struct {
    const char* language;
    std::size_t count;
    std::string text;
  } cases[] = {
      {"de", 1, "1 Datei umbenannt."},      {"de", 0, "0 Dateien umbenannt."},
      {"de", 2, "2 Dateien umbenannt."},    {"fr", 0, "0 fichier renommé."},
      {"fr", 1, "1 fichier renommé."},      {"fr", 2, "2 fichiers renommés."},
      {"pt_BR", 1, "1 arquivo renomeado."}, {"pt_BR", 3, "3 arquivos renomeados."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Load(c.language);
    EXPECT_EQ(Localized(RenamedCountText(c.count)), c.text);
  }
}

}  // namespace
}  // namespace vellicor::language
