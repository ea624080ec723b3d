#include "rename/job/clash_numbering.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <iterator>

namespace vellicor {

namespace {

std::size_t HashOf(std::string_view name) { return std::hash<std::string_view>{}(name); }

// A generated name holds no full stop but that of its extension, so a name whose file name
// has none can never equal one. The extensions are the five formats' and those the module
// player names.
bool EndsInANewNameExtension(std::string_view name) {
  const std::size_t dot = name.find_last_of("./");
  return dot != std::string_view::npos && name[dot] == '.';
}

}  // namespace

std::string_view ClashIndex::TextOf(const Key& key) const {
  return std::string_view(texts_).substr(key.text_offset, key.text_length);
}

std::size_t ClashIndex::PlaceOf(std::string_view name, std::size_t hash) const {
  const std::size_t mask = table_.size() - 1;
  for (std::size_t place = hash & mask;; place = (place + 1) & mask) {
    const Key& key = table_[place];
    if (!key.used || (key.hash == hash && TextOf(key) == name)) return place;
  }
}

void ClashIndex::MakeRoom() {
  if (2 * (keys_ + 1) <= table_.size()) return;
  std::vector<Key> old = std::move(table_);
  table_.assign(std::max<std::size_t>(64, old.size() * 2), Key{});
  const std::size_t mask = table_.size() - 1;
  for (const Key& key : old) {
    if (!key.used) continue;
    std::size_t place = key.hash & mask;
    while (table_[place].used) place = (place + 1) & mask;
    table_[place] = key;
  }
}

void ClashIndex::Insert(std::size_t place, std::string_view name, std::size_t hash) {
  Key& key = table_[place];
  key.hash = hash;
  key.text_offset = texts_.size();
  key.text_length = static_cast<std::uint32_t>(name.size());
  key.used = true;
  texts_.append(name);
  ++keys_;
}

void ClashIndex::Take(std::string_view name) {
  if (!EndsInANewNameExtension(name)) return;
  MakeRoom();
  const std::size_t hash = HashOf(name);
  const std::size_t place = PlaceOf(name, hash);
  if (!table_[place].used) Insert(place, name, hash);
}

std::string ClashIndex::NumberedName(std::string_view stem, std::string_view extension) {
  // Made first, so that the places found below stay where they are.
  MakeRoom();
  std::string name;
  name.reserve(stem.size() + extension.size());
  name.append(stem).append(extension);
  const std::size_t plain_hash = HashOf(name);
  const std::size_t plain = PlaceOf(name, plain_hash);
  if (!table_[plain].used) {
    Insert(plain, name, plain_hash);
    return name;
  }
  char digits[12];
  for (std::uint32_t number = table_[plain].next_number;; ++number) {
    const auto written = std::to_chars(std::begin(digits), std::end(digits), number);
    candidate_.assign(stem).append(digits, written.ptr).append(extension);
    const std::size_t hash = HashOf(candidate_);
    const std::size_t place = PlaceOf(candidate_, hash);
    if (table_[place].used) continue;
    table_[plain].next_number = number + 1;
    Insert(place, candidate_, hash);
    return candidate_;
  }
}

}  // namespace vellicor
