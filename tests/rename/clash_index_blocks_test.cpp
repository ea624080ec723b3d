// The clash keys' names are kept in blocks of a mebibyte: names that fill many blocks, and a
// name longer than a block, are found again as taken.
#include <gtest/gtest.h>

#include <string>

#include "rename/job/clash_numbering.h"

namespace vellicor {
namespace {

TEST(ClashIndexBlocksTest, NamesOverManyBlocksAndLongerThanOneAreFoundAgain) {
  ClashIndex index;
  const std::string folder = "/music/" + std::string(60, 'f') + "/";
  const auto stem = [&](int row) { return folder + "Song " + std::to_string(row) + " x"; };
  constexpr int kRows = 40000;  // some 3 MiB of names
  for (int row = 0; row < kRows; ++row) index.Take(stem(row) + ".IT");
  const std::string long_stem = "/" + std::string(3 << 20, 'x');
  index.Take(long_stem + ".XM");
  index.Take("/after/the/long/one.IT");
  for (const int row : {0, 1, kRows / 2, kRows - 1}) {
    EXPECT_EQ(index.NumberedName(stem(row), ".IT"), stem(row) + "2.IT");
  }
  EXPECT_EQ(index.NumberedName(stem(kRows), ".IT"), stem(kRows) + ".IT");
  EXPECT_EQ(index.NumberedName(long_stem, ".XM"), long_stem + "2.XM");
  EXPECT_EQ(index.NumberedName("/after/the/long/one", ".IT"), "/after/the/long/one2.IT");
}

}  // namespace
}  // namespace vellicor
