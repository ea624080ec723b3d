#include "listing/ascii_order.h"

#include <QString>
#include <QStringView>
#include <algorithm>
#include <numeric>
#include <string_view>

namespace vellicor::listing {

namespace {

// The names of a folder of up to some thousands of files; more, and the sort's room is given
// back.
constexpr std::size_t kKeptBytes = std::size_t{64} << 10;

// A name by its first places after those all names of the sort share.
struct Ranked {
  std::uint64_t head;
  std::size_t index;
};

}  // namespace

AsciiOrder::AsciiOrder(const QCollator& collator) {
  std::vector<QString> single(128);
  std::vector<char16_t> order;
  // An ignored character leaves what it follows as it was. (Against the empty text itself
  // every text compares greater.)
  const QString base = QStringLiteral("a");
  for (char16_t c = 1; c < 128; ++c) {
    single[c] = QString(QChar(c));
    if (collator.compare(base + single[c], base) != 0) order.push_back(c);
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
  // Every name's places after the shared start, one after the other, and each name's text as
  // the collator reads it; kept for the next sort of this thread, so that a folder costs no
  // allocation.
  struct Scratch {
    std::string keys;
    std::u16string texts;
    std::vector<std::size_t> key_ends;
    std::vector<std::size_t> text_ends;
    std::vector<Ranked> ranked;
  };
  thread_local Scratch scratch;
  // What a big folder needed goes back when its sort ends, so as not to stay resident.
  struct GivenBackIfBig {
    Scratch& scratch;
    ~GivenBackIfBig() {
      if (scratch.keys.capacity() > kKeptBytes) scratch = Scratch{};
    }
  } const given_back{scratch};
  std::string& keys = scratch.keys;
  std::u16string& texts = scratch.texts;
  std::vector<std::size_t>& key_ends = scratch.key_ends;
  std::vector<std::size_t>& text_ends = scratch.text_ends;
  // The names of a folder tend to share their start: the places of those bytes are the same
  // for every name, so only the rest is compared, the eight places after them as one number
  // first.
  std::size_t shared = names.empty() ? 0 : names[0].size();
  for (std::size_t i = 1; i < names.size() && shared > 0; ++i) {
    const std::string_view first = std::string_view(names[0]).substr(0, shared);
    const std::string_view other = names[i];
    shared = static_cast<std::size_t>(
        std::mismatch(first.begin(), first.end(), other.begin(), other.end()).first -
        first.begin());
  }
  std::size_t bytes = 0;
  for (const std::string& name : names) bytes += name.size();
  keys.resize(bytes);
  texts.resize(bytes);
  key_ends.resize(names.size());
  text_ends.resize(names.size());
  char* key_out = keys.data();
  char16_t* text_out = texts.data();
  unsigned char all_bits = 0;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string& name = names[i];
    for (const char c : name) {
      const auto byte = static_cast<unsigned char>(c);
      all_bits |= byte;
      *text_out++ = static_cast<char16_t>(byte);
    }
    for (std::size_t at = shared; at < name.size(); ++at) {
      const std::uint8_t place = places_[static_cast<unsigned char>(name[at]) & 0x7f];
      *key_out = static_cast<char>(place);
      key_out += place != 0 ? 1 : 0;
    }
    key_ends[i] = static_cast<std::size_t>(key_out - keys.data());
    text_ends[i] = static_cast<std::size_t>(text_out - texts.data());
  }
  if ((all_bits & 0x80) != 0) return false;  // not plain ASCII
  const auto key = [&](std::size_t i) {
    const std::size_t start = i == 0 ? 0 : key_ends[i - 1];
    return std::string_view(keys).substr(start, key_ends[i] - start);
  };
  const auto text = [&](std::size_t i) {
    const std::size_t start = i == 0 ? 0 : text_ends[i - 1];
    return QStringView(texts.data() + start, static_cast<qsizetype>(text_ends[i] - start));
  };

  std::vector<Ranked>& ranked = scratch.ranked;
  ranked.resize(names.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string_view rest = key(i);
    std::uint64_t head = 0;
    for (std::size_t at = 0; at < 8; ++at) {
      head = (head << 8) | (at < rest.size() ? static_cast<unsigned char>(rest[at]) : 0U);
    }
    ranked[i] = {head, i};
  }
  std::sort(ranked.begin(), ranked.end(), [&](const Ranked& a, const Ranked& b) {
    if (a.head != b.head) return a.head < b.head;
    const int by_places = key(a.index).compare(key(b.index));
    return by_places != 0 ? by_places < 0 : names[a.index] < names[b.index];
  });
  // Each name before the next by the collator, or equal to it and before it by bytes: then
  // the whole order is the collator's, as the collator orders consistently.
  for (std::size_t i = 1; i < ranked.size(); ++i) {
    const std::size_t a = ranked[i - 1].index;
    const std::size_t b = ranked[i].index;
    const int by_collator = collator.compare(text(a), text(b));
    if (by_collator > 0 || (by_collator == 0 && names[b] < names[a])) return false;
  }

  std::vector<std::string> sorted;
  sorted.reserve(names.size());
  for (const Ranked& name : ranked) sorted.push_back(std::move(names[name.index]));
  names = std::move(sorted);
  return true;
}

}  // namespace vellicor::listing
