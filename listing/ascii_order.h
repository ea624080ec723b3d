// A quick way to the collator's order for names of plain ASCII bytes, the most common by far:
// each byte's place among the ASCII characters, asked of the collator once, compared byte by
// byte, and the result checked with the collator one neighbouring pair at a time. A folder of
// n names costs n - 1 questions to the collator instead of some n log n, and the order is the
// collator's exactly: where the check fails (a locale that sorts letter pairs as one letter),
// the caller sorts with the collator itself.
#pragma once

#include <QCollator>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vellicor::listing {

class AsciiOrder {
 public:
  explicit AsciiOrder(const QCollator& collator);

  // Sorts `names` as the collator does, ties by bytes, and tells true; false, with `names`
  // as they were, when a name is not plain ASCII or the collator disagrees.
  bool Sort(std::vector<std::string>& names, const QCollator& collator) const;

 private:
  // A character's place among the 127 by the collator: equal places for characters it finds
  // equal, 0 for those it ignores.
  std::array<std::uint8_t, 128> places_{};
};

}  // namespace vellicor::listing
