#include "language/catalogues.h"

#include <gtest/gtest.h>

namespace vellicor::language {
namespace {

// Each test starts and ends with no catalogue loaded.
class CataloguesTest : public ::testing::Test {
 protected:
  void SetUp() override { LoadCatalogues({}, {}); }
  void TearDown() override { LoadCatalogues({}, {}); }
};

TEST(CatalogueLanguagesTest, TheCLocaleOutweighsLanguageAndEnglishEndsTheList) {
  const QStringList german = {"de", "de-Latn-DE", "de-DE"};
  const struct {
    QStringList ui_languages;
    std::string_view messages_locale;
    QStringList wanted;
  } cases[] = {
      {german, "de_DE.UTF-8", german},
      // LC_ALL=C, LC_MESSAGES=POSIX or nothing set at all: English, whatever LANGUAGE says.
      {german, "C", {}},
      {german, "POSIX", {}},
      {german, "", {}},
      // C.UTF-8 is no such veto: LANGUAGE counts there, as it does for gettext.
      {german, "C.UTF-8", german},
      {{"C"}, "C.UTF-8", {}},
      {{"en-GB", "en-Latn-GB"}, "en_GB.UTF-8", {}},
      // English asked for before German: English.
      {{"fr", "fr-Latn-FR", "en", "de"}, "de_DE.UTF-8", {"fr", "fr-Latn-FR"}},
      {{"pt-BR", "pt-Latn-BR", "pt"}, "pt_BR.UTF-8", {"pt-BR", "pt-Latn-BR", "pt"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ui_languages.join(' ').toStdString() + " under " +
                 std::string(c.messages_locale));
    EXPECT_EQ(CatalogueLanguages(c.ui_languages, c.messages_locale), c.wanted);
  }
}

TEST_F(CataloguesTest, TheFirstLanguageWithACatalogueIsLoadedAlongWithQtsOwn) {
  const QString folder = QStringLiteral(VELLICOR_BUILD_CATALOGUES);
  const struct {
    QStringList languages;
    QString loaded;
  } cases[] = {
      {{"de"}, "de"},
      {{"sv", "fr"}, "fr"},
      {{"de-AT"}, "de"},
      {{"es-MX"}, "es"},
      {{"it-CH"}, "it"},
      {{"pt-BR"}, "pt_BR"},
      // Portuguese without a country is Brazil's, as in QLocale.
      {{"pt"}, "pt_BR"},
      {{"sv"}, ""},
      {{}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.languages.join(' ').toStdString());
    EXPECT_EQ(LoadCatalogues(c.languages, folder), c.loaded);
    const bool english = c.loaded.isEmpty();
    EXPECT_EQ(translate("CommandLine", "Usage:") == QStringLiteral("Usage:"), english);
  }
  // Qt's own texts come from Qt's catalogue in the same language.
  LoadCatalogues({"es"}, folder);
  EXPECT_EQ(translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancelar"));
}

TEST_F(CataloguesTest, WithoutACatalogueEveryTextIsItsSourceWithTheCount) {
  EXPECT_EQ(translate("CommandLine", "Usage:"), QStringLiteral("Usage:"));
  EXPECT_EQ(translate("Notice", "%n Files Renamed.", nullptr, 1),
            QStringLiteral("1 Files Renamed."));
  EXPECT_EQ(translate("Nowhere", "caf\xc3\xa9 %1"), QStringLiteral("café %1"));
  EXPECT_EQ(LoadCatalogues({"de"}, QStringLiteral("/no/such/folder")), QString());
}

TEST(CatalogueFolderTest, LiesAtTheSamePlaceRelativeToTheExecutableAsInstalled) {
  const QString folder = CatalogueFolder();
  EXPECT_TRUE(folder.endsWith(QStringLiteral("/share/vellicor/translations")))
      << folder.toStdString();
  EXPECT_FALSE(folder.contains(QStringLiteral("/../")));
}

}  // namespace
}  // namespace vellicor::language
