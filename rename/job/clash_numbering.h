// Numbering of new names that would end equal to another row's name in the new-name list.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vellicor {

// The names a job's rows end with, so that a generated name can be given the lowest number
// that makes it differ from all of them: "Song.IT", "Song2.IT", "Song3.IT"...
//
// Every name taken is one key of a hash set, and the key of a name without a number keeps the
// next number to try for it: each number tried and found taken stays taken, so over a whole
// run every look-up that misses is paid once, and a run stays linear in its rows.
//
// Generate List runs it once per row of folders of 100,000 files, so it keeps its keys in one
// flat table and their texts in a few large blocks: a handful of allocations per run instead
// of several per row.
class ClashIndex {
 public:
  // A name that a row of the job ends with: one that keeps its file's name, or one given.
  void Take(std::string_view name);

  // The stem (folder and cleaned title) followed by the extension (".IT", with its full
  // stop), or with the lowest number from 2 between them that gives a name not taken yet;
  // the name is taken.
  std::string NumberedName(std::string_view stem, std::string_view extension);

  // Room for `names` names at once, so that the table is not grown, and for a while held
  // twice, on the way there.
  void Reserve(std::size_t names);

 private:
  // 24 bytes: a run of a million rows holds some two million of them.
  struct Key {
    std::uint64_t text_offset = 0;  // in texts_: the block times kTextBlock, and the place in it
    std::uint32_t hash = 0;         // the hash's lower half, which also chooses the place
    std::uint32_t text_length = 0;
    std::uint32_t next_number = 2;  // for the name with a number inserted
    bool used = false;              // false: an empty place in the table
  };
  static_assert(sizeof(Key) == 24);

  std::string_view TextOf(const Key& key) const;
  // The place of the name, or the empty place where it would go.
  std::size_t PlaceOf(std::string_view name, std::size_t hash) const;
  void Insert(std::size_t place, std::string_view name, std::size_t hash);
  // Room for one more key, keeping the table at most three quarters full so that a look-up
  // that misses ends soon.
  void MakeRoom();
  void Rehash(std::size_t size);
  std::size_t FirstPlace(std::uint32_t hash) const;

  std::vector<Key> table_;  // open addressing
  std::size_t keys_ = 0;
  // The names one after the other, in blocks reserved once that never grow, so that the names
  // of a million rows are never copied nor held twice on the way.
  static constexpr std::size_t kTextBlock = std::size_t{1} << 20;
  std::vector<std::string> texts_;
  std::string candidate_;  // reused, so that a numbered try costs no allocation
};

}  // namespace vellicor
