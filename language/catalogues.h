// The program's texts in the user's language: which languages the user wants, where the
// catalogues are, and the one set of them that both front ends read. Qt Core only: the
// command line reads them without an application object; the window also hands them to its
// application, so that every tr() finds them.
#pragma once

#include <QString>
#include <QStringList>
#include <string_view>

namespace vellicor::language {

// The languages to look for, most wanted first, from Qt's reading of LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG (`ui_languages`, as QLocale::system().uiLanguages() gives them).
// Empty, so that every text stays English, when the messages locale (`messages_locale`:
// LC_ALL, else LC_MESSAGES, else LANG) is C or POSIX or unset: that outweighs LANGUAGE, as it
// does for every program on the system. The list ends before its first English entry,
// English being the texts' own language.
QStringList CatalogueLanguages(const QStringList& ui_languages, std::string_view messages_locale);

// The same for this process's environment.
QStringList WantedLanguages();

// Where the program's catalogues (vellicor_de.qm, ...) are: a fixed place relative to the
// executable's folder, so that one rule finds them in an installation under any prefix and
// in the build tree. Empty when the executable cannot be found.
QString CatalogueFolder();

// Loads the program's catalogue in the first of `languages` that `folder` has one for, and
// Qt's own in the same language (the texts of Qt's standard controls). Gives the language
// loaded, or nothing when every text stays English. Replaces what was loaded before.
QString LoadCatalogues(const QStringList& languages, const QString& folder);

// Hands the loaded catalogues to the application object, for tr().
void InstallCatalogues();

// As QCoreApplication::translate, from the loaded catalogues and without an application
// object: the source text when no catalogue has it, %n replaced by `n` either way. Named as
// Qt's own, so that lupdate collects the texts it is called with.
QString translate(const char* context, const char* source_text,
                  const char* disambiguation = nullptr, int n = -1);

}  // namespace vellicor::language
