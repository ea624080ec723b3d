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
  return std::string_view(texts_[key.text_offset / kTextBlock])
      .substr(key.text_offset % kTextBlock, key.text_length);
}

std::size_t ClashIndex::PlaceOf(std::string_view name, std::size_t hash) const {
  for (std::size_t place = FirstPlace(static_cast<std::uint32_t>(hash));;
       place = place + 1 == table_.size() ? 0 : place + 1) {
    const Key& key = table_[place];
    if (!key.used || (key.hash == static_cast<std::uint32_t>(hash) && TextOf(key) == name)) {
      return place;
    }
  }
}

void ClashIndex::MakeRoom() {
  if (4 * (keys_ + 1) <= 3 * table_.size()) return;
  Rehash(std::max<std::size_t>(64, table_.size() * 2));
}

void ClashIndex::Reserve(std::size_t names) {
  // Exactly as large as three quarters full needs: a million rows need no more than that.
  const std::size_t size = std::max<std::size_t>(64, (4 * names + 2) / 3);
  if (size > table_.size()) Rehash(size);
}

std::size_t ClashIndex::FirstPlace(std::uint32_t hash) const {
  // The hash scaled to the table's size, which need not be a power of two.
  return static_cast<std::size_t>((static_cast<std::uint64_t>(hash) * table_.size()) >> 32);
}

void ClashIndex::Rehash(std::size_t size) {
  std::vector<Key> old = std::move(table_);
  table_.assign(size, Key{});
  for (const Key& key : old) {
    if (!key.used) continue;
    std::size_t place = FirstPlace(key.hash);
    while (table_[place].used) place = place + 1 == table_.size() ? 0 : place + 1;
    table_[place] = key;
  }
}

void ClashIndex::Insert(std::size_t place, std::string_view name, std::size_t hash) {
  // A name longer than a block gets a block of its own.
  if (texts_.empty() || texts_.back().size() + name.size() > kTextBlock) {
    texts_.emplace_back().reserve(std::max(kTextBlock, name.size()));
  }
  std::string& block = texts_.back();
  Key& key = table_[place];
  key.hash = static_cast<std::uint32_t>(hash);
  key.text_offset = (texts_.size() - 1) * kTextBlock + block.size();
  key.text_length = static_cast<std::uint32_t>(name.size());
  key.used = true;
  block.append(name);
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
