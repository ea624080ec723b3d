#include "rename/job/clash_numbering.h"

#include <algorithm>
#include <functional>

namespace vellicor {

ClashIndex::Split ClashIndex::SplitStem(std::string_view stem) {
  const std::size_t root_length = stem.find_last_not_of('2') + 1;  // npos + 1 == 0
  return {stem.substr(0, root_length), stem.size() - root_length};
}

// The keys of one root differ only in their count and extension: mixed, so
// that they spread over the table like any others.
std::size_t ClashIndex::HashOf(std::size_t root_hash, std::size_t count, ModuleFormat format) {
  const std::uint64_t variant = count * 8 + static_cast<std::uint64_t>(format);
  std::uint64_t mixed = root_hash + variant * 0x9e3779b97f4a7c15ULL;
  mixed ^= mixed >> 33;
  mixed *= 0xff51afd7ed558ccdULL;
  mixed ^= mixed >> 33;
  return static_cast<std::size_t>(mixed);
}

std::string_view ClashIndex::RootOf(const Key& key) const {
  return std::string_view(roots_).substr(key.root_offset, key.root_length);
}

std::size_t ClashIndex::PlaceOf(std::string_view root, std::size_t count, ModuleFormat format,
                                std::size_t hash) const {
  const std::size_t mask = table_.size() - 1;
  for (std::size_t place = hash & mask;; place = (place + 1) & mask) {
    const Key& key = table_[place];
    if (!key.used) return place;
    if (key.hash == hash && key.count == count && key.format == format && RootOf(key) == root) {
      return place;
    }
  }
}

std::string ClashIndex::NumberedName(std::string_view stem, ModuleFormat format) const {
  const Split split = SplitStem(stem);
  std::size_t twos = 0;
  if (keys_ > 0) {
    const std::size_t root_hash = std::hash<std::string_view>{}(split.root);
    for (std::size_t count = split.count;; ++count, ++twos) {
      const std::size_t hash = HashOf(root_hash, count, format);
      if (!table_[PlaceOf(split.root, count, format, hash)].used) break;
    }
  }
  const std::string_view extension = NewNameExtension(format);
  std::string name;
  name.reserve(stem.size() + twos + extension.size());
  name.append(stem).append(twos, '2').append(extension);
  return name;
}

void ClashIndex::Grow() {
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

void ClashIndex::AddRow(std::string_view row_text) {
  // A row without any format's extension can never equal a generated name.
  const auto formats = ModuleFormats();
  const auto ending = std::find_if(formats.begin(), formats.end(), [&](const auto& format) {
    return row_text.ends_with(format.extension);
  });
  if (ending == formats.end()) return;
  const Split split = SplitStem(row_text.substr(0, row_text.size() - ending->extension.size()));
  // At most half full, so that a look-up that misses ends soon.
  if (2 * (keys_ + 1) > table_.size()) Grow();
  const std::size_t hash =
      HashOf(std::hash<std::string_view>{}(split.root), split.count, ending->format);
  Key& key = table_[PlaceOf(split.root, split.count, ending->format, hash)];
  if (key.used) return;  // the same text in an earlier row
  key = {hash,
         roots_.size(),
         static_cast<std::uint32_t>(split.root.size()),
         static_cast<std::uint32_t>(split.count),
         ending->format,
         true};
  roots_.append(split.root);
  ++keys_;
}

}  // namespace vellicor
