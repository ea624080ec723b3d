/*
 * Splits each text after its last separator, keeps the folder part in folders_ and the rest in
 * blocks_, and records in a Row where both stand. Append and Replace store through the same step,
 * which only adds bytes, so the positions held by other rows stay valid. AppendTo joins the two
 * parts again.
 */
#include "rename/base/row_store.h"

#include <algorithm>

#include "rename/base/row_list.h"

namespace vellicor {

namespace {

// Large enough that a block costs one allocation per some ten thousand rows, small enough
// that the last one's unused room does not matter.
constexpr std::size_t kBlockSize = std::size_t{1} << 20;

}  // namespace

std::string RowStore::At(std::size_t row) const {
  std::string text;
  AppendTo(row, text);
  return text;
}

void RowStore::AppendTo(std::size_t row, std::string& text) const {
  const Row& stored = rows_[row];
  // Only ends are kept, so a folder starts where the one before it ends: with ends 3 and 8, folder
  // 1 is bytes 3 to 7.
  const std::size_t folder_start = stored.folder == 0 ? 0 : folder_ends_[stored.folder - 1];
  const std::size_t folder_end = folder_ends_[stored.folder];
  text.reserve(text.size() + folder_end - folder_start + stored.length);
  text.append(folders_, folder_start, folder_end - folder_start);
  text.append(blocks_[stored.block], stored.offset, stored.length);
}

std::uint32_t RowStore::FolderOf(std::string_view folder_part) {
  if (!folder_ends_.empty()) {
    // Only the last folder part is compared, so rows in a/, b/ and a/ again make three entries.
    const std::size_t last_start = folder_ends_.size() == 1 ? 0 : folder_ends_.end()[-2];
    if (std::string_view(folders_).substr(last_start) == folder_part) {
      return static_cast<std::uint32_t>(folder_ends_.size() - 1);
    }
  }
  folders_.append(folder_part);
  folder_ends_.push_back(folders_.size());
  return static_cast<std::uint32_t>(folder_ends_.size() - 1);
}

RowStore::Row RowStore::Stored(std::string_view text) {
  const std::size_t separator = text.rfind(kFolderSeparator);
  // The separator stays with the folder part: "a/b" splits into "a/" and "b". Without a separator
  // the folder part is empty.
  const std::size_t rest_start = separator == std::string_view::npos ? 0 : separator + 1;
  const std::string_view rest = text.substr(rest_start);
  const std::uint32_t folder = FolderOf(text.substr(0, rest_start));
  // Measured against the capacity, so that the append below never reallocates. A rest longer than
  // kBlockSize gets a block reserved to its own length.
  if (blocks_.empty() || blocks_.back().size() + rest.size() > blocks_.back().capacity()) {
    blocks_.emplace_back().reserve(std::max(kBlockSize, rest.size()));
  }
  std::string& block = blocks_.back();
  // Taken before the append, while the block's size is still where this rest will begin.
  const Row row{folder, static_cast<std::uint32_t>(blocks_.size() - 1),
                static_cast<std::uint32_t>(block.size()), static_cast<std::uint32_t>(rest.size())};
  block.append(rest);
  return row;
}

void RowStore::Append(std::string_view text) { rows_.push_back(Stored(text)); }

void RowStore::Replace(std::size_t row, std::string_view text) { rows_[row] = Stored(text); }

void RowStore::Remove(std::size_t row) {
  rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(row));
}

void RowStore::Clear() {
  rows_ = {};
  folders_ = {};
  folder_ends_ = {};
  blocks_ = {};
}

}  // namespace vellicor
