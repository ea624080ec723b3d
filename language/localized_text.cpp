/*
 * Translates a text's pattern and has Filled insert the arguments, with Localized calling itself
 * for nested texts; -1 for an uncounted text leaves any %n untouched.
 */
#include "language/localized_text.h"

#include <QByteArray>

#include "language/catalogues.h"

namespace vellicor::language {

std::string Localized(const UserText& text) {
  const QByteArray pattern =
      translate(text.Context(), text.Pattern(), nullptr, text.IsCounted() ? text.Count() : -1)
          .toUtf8();
  return text.Filled(
      std::string_view(pattern.constData(), static_cast<std::size_t>(pattern.size())),
      [](const UserText& nested) { return Localized(nested); });
}

}  // namespace vellicor::language
