/*
 * Chooses the languages wanted from the environment, loads up to two translators into one
 * function-local static, and looks texts up there. LoadCatalogues fills that shared state, which
 * InstallCatalogues and translate only read. Loading therefore comes first; until then translate
 * gives back the source text.
 */
#include "language/catalogues.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdlib>
#include <memory>

namespace vellicor::language {

namespace {

struct Loaded {
  std::unique_ptr<QTranslator> program;
  std::unique_ptr<QTranslator> qt;
};

Loaded& Catalogues() {
  static Loaded loaded;
  return loaded;
}

std::string_view Variable(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string_view() : std::string_view(value);
}

std::string_view MessagesLocale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    // A variable set to nothing counts as unset: with LC_ALL empty and LANG=de_DE.UTF-8, LANG
    // decides.
    if (!Variable(name).empty()) return Variable(name);
  }
  return {};
}

QString WithCount(QString text, int n) {
  if (n >= 0) text.replace(QLatin1String("%n"), QString::number(n));
  return text;
}

}  // namespace

QStringList CatalogueLanguages(const QStringList& ui_languages, std::string_view messages_locale) {
  if (messages_locale.empty() || messages_locale == "C" || messages_locale == "POSIX") return {};
  QStringList languages;
  for (const QString& name : ui_languages) {
    const QLocale::Language language = QLocale(name).language();
    // From de-DE, en-US, fr only de-DE is kept, because the user prefers English to French.
    if (language == QLocale::English) break;
    if (language != QLocale::C && language != QLocale::AnyLanguage) languages.append(name);
  }
  return languages;
}

QStringList WantedLanguages() {
  return CatalogueLanguages(QLocale::system().uiLanguages(), MessagesLocale());
}

QString CatalogueFolder() {
  char executable[4096];
  const ssize_t length = ::readlink("/proc/self/exe", executable, sizeof executable);
  // readlink cuts a long path silently and adds no terminator, so a result that fills the buffer
  // may be incomplete and counts as a failure.
  if (length <= 0 || static_cast<std::size_t>(length) >= sizeof executable) return {};
  const QString folder =
      QFileInfo(QFile::decodeName(QByteArray(executable, static_cast<qsizetype>(length))))
          .absolutePath();
  return QDir::cleanPath(folder + QLatin1Char('/') + QLatin1String(VELLICOR_CATALOGUE_PATH));
}

QString LoadCatalogues(const QStringList& languages, const QString& folder) {
  Loaded& loaded = Catalogues();
  // Drops the earlier pair first, so nothing stale remains when no language matches.
  loaded = {};
  for (const QString& language : languages) {
    auto program = std::make_unique<QTranslator>();
    if (!program->load(QLocale(language), QStringLiteral("vellicor"), QStringLiteral("_"),
                       folder)) {
      continue;
    }
    // The language the catalogue itself states, which may differ from the name asked for; Qt's
    // catalogue is looked up by it so that both match.
    QString found = program->language();
    loaded.program = std::move(program);
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QLocale(found), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      loaded.qt = std::move(qt);
    }
    return found;
  }
  return {};
}

void InstallCatalogues() {
  Loaded& loaded = Catalogues();
  // Qt asks the translator installed last first, so the program's texts win over Qt's, the order
  // translate uses too.
  if (loaded.qt) QCoreApplication::installTranslator(loaded.qt.get());
  if (loaded.program) QCoreApplication::installTranslator(loaded.program.get());
}

QString translate(const char* context, const char* source_text, const char* disambiguation, int n) {
  const Loaded& loaded = Catalogues();
  for (const QTranslator* catalogue : {loaded.program.get(), loaded.qt.get()}) {
    if (catalogue == nullptr) continue;
    const QString text = catalogue->translate(context, source_text, disambiguation, n);
    // A null text means no entry. QTranslator picks the plural form for n but leaves %n standing,
    // so it is filled in here.
    if (!text.isNull()) return WithCount(text, n);
  }
  return WithCount(QString::fromUtf8(source_text), n);
}

}  // namespace vellicor::language
