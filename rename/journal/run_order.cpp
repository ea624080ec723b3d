/*
 * Orders journal numbers that go round to 1 after the last: the constructor takes the widest gap
 * between used numbers as the break between newest and oldest, and Age counts onward from there.
 */
#include "rename/journal/run_order.h"

#include <algorithm>

namespace vellicor {

std::uint64_t NumberAfter(std::uint64_t number) {
  return number >= kLastJournalNumber ? 1 : number + 1;
}

RunOrder::RunOrder(std::vector<std::uint64_t> in_use) {
  std::sort(in_use.begin(), in_use.end());
  in_use.erase(std::unique(in_use.begin(), in_use.end()), in_use.end());
  if (in_use.empty()) return;
  // The gap across the last number first: a gap inside wins only when it is wider.
  oldest_ = in_use.front();
  std::uint64_t widest = kLastJournalNumber - in_use.back() + in_use.front();
  for (std::size_t i = 1; i < in_use.size(); ++i) {
    const std::uint64_t gap = in_use[i] - in_use[i - 1];
    if (gap > widest) {
      widest = gap;
      oldest_ = in_use[i];
    }
  }
}

void RunOrder::Sort(std::vector<std::uint64_t>& numbers) const {
  std::sort(numbers.begin(), numbers.end(), *this);
}

std::uint64_t RunOrder::Age(std::uint64_t number) const {
  // With L the last number and L-1, L, 1 and 2 in use, oldest_ is L-1 and the ages are 0, 1, 2 and
  // 3.
  return number >= oldest_ ? number - oldest_ : number + kLastJournalNumber - oldest_;
}

}  // namespace vellicor
