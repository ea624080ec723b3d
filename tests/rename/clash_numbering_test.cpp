#include "rename/clash_numbering.h"

#include <gtest/gtest.h>

#include <random>

namespace vellicor {
namespace {

// Compares with every earlier row in row order, inserting "2" before the
// extension at each row that equals the name as it stands at that moment.
std::string LiteralScan(const std::vector<std::string>& earlier_rows, std::string_view stem) {
  std::string name = std::string(stem) + std::string(kNewNameExtension);
  for (const std::string& row : earlier_rows) {
    if (row == name) name.insert(name.size() - kNewNameExtension.size(), 1, '2');
  }
  return name;
}

std::string RandomText(std::mt19937& random, std::string_view alphabet, std::size_t max_length) {
  std::string text(std::uniform_int_distribution<std::size_t>(0, max_length)(random), ' ');
  for (char& c : text) {
    c = alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(random)];
  }
  return text;
}

// Short names from a tiny alphabet, so that titles such as S2 before S and S,
// names kept from their source that look generated, and long chains occur.
TEST(ClashIndexTest, MatchesTheLiteralScanOnRandomLists) {
  std::mt19937 random(20261218);
  const std::vector<std::string> folders = {"/a/", "/b/", "/a2/", ""};
  const std::vector<std::string> kept_endings = {".IT", "2.IT", ".it", "", "IT", "T"};
  int numbered_rows = 0;
  int repeated_names = 0;
  for (int trial = 0; trial < 3000; ++trial) {
    ClashIndex index;
    std::vector<std::string> rows;
    const int row_count = std::uniform_int_distribution<int>(1, 30)(random);
    for (int row = 0; row < row_count; ++row) {
      const std::string& folder = folders[random() % folders.size()];
      std::string text;
      if (random() % 4 == 0) {  // a source path kept for an empty title
        text = folder + RandomText(random, "S2.", 3) + kept_endings[random() % kept_endings.size()];
      } else {
        const std::string stem = folder + RandomText(random, "S2", 3);
        text = index.NumberedName(stem);
        ASSERT_EQ(text, LiteralScan(rows, stem)) << "trial " << trial << " row " << row;
        if (text.size() > stem.size() + kNewNameExtension.size()) ++numbered_rows;
        if (std::find(rows.begin(), rows.end(), text) != rows.end()) ++repeated_names;
      }
      index.AddRow(text);
      rows.push_back(text);
    }
  }
  // The inputs must really exercise the numbering and the passed-over rows.
  EXPECT_GT(numbered_rows, 1000);
  EXPECT_GT(repeated_names, 100);
}

}  // namespace
}  // namespace vellicor
