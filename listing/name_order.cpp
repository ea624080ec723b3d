#include "listing/name_order.h"

#include <QLocale>
#include <algorithm>
#include <numeric>
#include <optional>

#include "listing/ascii_order.h"
#include "listing/readable_name.h"

namespace vellicor::listing {

QCollator NameCollator() {
  QLocale locale;
  if (locale.language() == QLocale::C) locale = QLocale(QLocale::English, QLocale::UnitedStates);
  QCollator collator(locale);
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  return collator;
}

namespace {

// A folder of a collection holds some tens of names; up to this many, asking the collator
// about each pair is cheaper than making every name's sort key (bench/tree_bench).
constexpr std::size_t kPairwiseNames = 128;

// The default locale's collator with what it says about ASCII, made once for every sort until
// that locale changes. One per thread: a collator sets itself up on first use.
struct Order {
  QLocale locale;
  QCollator collator = NameCollator();
  AsciiOrder ascii{collator};
};

const Order& CurrentOrder() {
  thread_local std::optional<Order> order;
  if (const QLocale locale; !order || order->locale != locale) order.emplace();
  return *order;
}

void SortByCollator(std::vector<std::string>& names, const QCollator& collator) {
  std::vector<std::size_t> order(names.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  if (names.size() <= kPairwiseNames) {
    std::vector<QString> readable;
    readable.reserve(names.size());
    for (const std::string& name : names) readable.push_back(ReadableName(name));
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
      const int by_collator = collator.compare(readable[a], readable[b]);
      return by_collator != 0 ? by_collator < 0 : names[a] < names[b];
    });
  } else {
    // One sort key per name, then cheap key comparisons: for 100,000 names about eight times
    // faster than asking the collator about every pair (bench/folder_panel).
    std::vector<QCollatorSortKey> keys;
    keys.reserve(names.size());
    for (const std::string& name : names) keys.push_back(collator.sortKey(ReadableName(name)));
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
      const int by_key = keys[a].compare(keys[b]);
      return by_key != 0 ? by_key < 0 : names[a] < names[b];
    });
  }

  std::vector<std::string> sorted;
  sorted.reserve(names.size());
  for (const std::size_t i : order) sorted.push_back(std::move(names[i]));
  names = std::move(sorted);
}

}  // namespace

void SortNames(std::vector<std::string>& names) {
  const Order& order = CurrentOrder();
  if (!order.ascii.Sort(names, order.collator)) SortByCollator(names, order.collator);
}

}  // namespace vellicor::listing
