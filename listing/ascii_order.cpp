#include "listing/ascii_order.h"

#include <QString>
#include <QStringView>
#include <algorithm>
#include <numeric>
#include <string_view>

namespace vellicor::listing {

namespace {

bool IsPlainAscii(const std::string& name) {
  return std::all_of(name.begin(), name.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

AsciiOrder::AsciiOrder(const QCollator& collator) {
  std::vector<QString> single(128);
  std::vector<char16_t> order;
  for (char16_t c = 1; c < 128; ++c) {
    single[c] = QString(QChar(c));
    // An ignored character leaves what it follows as it was. (Against the empty text itself
    // every text compares greater.)
    const QString a = QStringLiteral("a");
    if (collator.compare(a + single[c], a) != 0) order.push_back(c);
  }
  std::stable_sort(order.begin(), order.end(), [&](char16_t a, char16_t b) {
    return collator.compare(single[a], single[b]) < 0;
  });
  std::uint8_t place = 0;
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (i == 0 || collator.compare(single[order[i - 1]], single[order[i]]) != 0) ++place;
    places_[order[i]] = place;
  }
}

bool AsciiOrder::Sort(std::vector<std::string>& names, const QCollator& collator) const {
  if (!std::all_of(names.begin(), names.end(), IsPlainAscii)) return false;
  // Every name's places, one after the other, and each name's text as the collator reads it.
  std::size_t bytes = 0;
  for (const std::string& name : names) bytes += name.size();
  std::string keys(bytes, '\0');
  std::u16string texts(bytes, u'\0');
  std::vector<std::size_t> key_ends(names.size());
  std::vector<std::size_t> text_ends(names.size());
  std::size_t key_end = 0;
  std::size_t text_end = 0;
  for (std::size_t i = 0; i < names.size(); ++i) {
    for (const char c : names[i]) {
      const std::uint8_t place = places_[static_cast<unsigned char>(c)];
      keys[key_end] = static_cast<char>(place);
      key_end += place != 0 ? 1 : 0;
      texts[text_end++] = static_cast<char16_t>(c);
    }
    key_ends[i] = key_end;
    text_ends[i] = text_end;
  }
  const auto key = [&](std::size_t i) {
    const std::size_t start = i == 0 ? 0 : key_ends[i - 1];
    return std::string_view(keys).substr(start, key_ends[i] - start);
  };
  const auto text = [&](std::size_t i) {
    const std::size_t start = i == 0 ? 0 : text_ends[i - 1];
    return QStringView(texts.data() + start, static_cast<qsizetype>(text_ends[i] - start));
  };

  std::vector<std::size_t> order(names.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const int by_places = key(a).compare(key(b));
    return by_places != 0 ? by_places < 0 : names[a] < names[b];
  });
  // Each name before the next by the collator, or equal to it and before it by bytes: then
  // the whole order is the collator's, as the collator orders consistently.
  for (std::size_t i = 1; i < order.size(); ++i) {
    const std::size_t a = order[i - 1];
    const std::size_t b = order[i];
    const int by_collator = collator.compare(text(a), text(b));
    if (by_collator > 0 || (by_collator == 0 && names[b] < names[a])) return false;
  }

  std::vector<std::string> sorted;
  sorted.reserve(names.size());
  for (const std::size_t i : order) sorted.push_back(std::move(names[i]));
  names = std::move(sorted);
  return true;
}

}  // namespace vellicor::listing
