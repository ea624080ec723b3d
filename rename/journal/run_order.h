// The order in which runs were made, told by their journals' numbers: the numbers go round a
// circle, from 1 to the last and then from the lowest that pruning freed again.
#pragma once

#include <cstdint>
#include <vector>

namespace vellicor {

// Journal numbers have exactly eight digits, from 1 on; after the last one the next run takes
// the lowest number free again.
inline constexpr std::uint64_t kLastJournalNumber = 99'999'999;

// The number a run takes after `number`: 1 after the last.
std::uint64_t NumberAfter(std::uint64_t number);

// Orders journal numbers oldest first. Runs are numbered one after the other and only the newest
// few are kept, so the numbers in use hold a short stretch of the circle, and the oldest is the
// one just after the widest gap between them. The numbers alone tell it: a start time would put
// a run made after the clock was set back before older ones. The widest gap is the one across
// the last number unless another is wider, so that until the numbers first go round, and with
// any stray file that does not spread them over half the circle, the order is by number.
class RunOrder {
 public:
  RunOrder() = default;  // by number
  // Over the numbers in use in one folder, in any order, repeats allowed.
  explicit RunOrder(std::vector<std::uint64_t> in_use);

  // Whether number `a` was given out before number `b`.
  bool operator()(std::uint64_t a, std::uint64_t b) const { return Age(a) < Age(b); }

  // `numbers` oldest first.
  void Sort(std::vector<std::uint64_t>& numbers) const;

 private:
  // How many numbers after the oldest `number` comes.
  std::uint64_t Age(std::uint64_t number) const;

  std::uint64_t oldest_ = 1;
};

}  // namespace vellicor
