#include "rename/job/clash_numbering.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

namespace vellicor {
namespace {

// Scans all earlier rows and inserts "2" before the extension as long as any
// of them equals the name.
std::string LiteralScan(const std::vector<std::string>& earlier_rows, std::string_view stem,
                        std::string_view extension) {
  std::string name = std::string(stem) + std::string(extension);
  while (std::find(earlier_rows.begin(), earlier_rows.end(), name) != earlier_rows.end()) {
    name.insert(name.size() - extension.size(), 1, '2');
  }
  return name;
}

// One pass over the earlier rows in row order, inserting "2" at each row that
// equals the name as it stands at that moment; it can end equal to a row
// passed over before.
std::string SinglePass(const std::vector<std::string>& earlier_rows, std::string_view stem,
                       std::string_view extension) {
  std::string name = std::string(stem) + std::string(extension);
  for (const std::string& row : earlier_rows) {
    if (row == name) name.insert(name.size() - extension.size(), 1, '2');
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

// What the random lists covered, so that a test can tell they really
// exercised the index.
struct Coverage {
  int numbered_rows = 0;
  int single_pass_repeats = 0;  // rows the single pass would have named like an earlier one
  std::size_t most_names = 0;   // different names ending in ".IT", in one list
};

// Mostly one format, so that names of one extension clash often, and the same
// titles in others, which must never clash with them.
ModuleFormat RandomFormat(std::mt19937& random) {
  constexpr ModuleFormat kFormats[] = {ModuleFormat::kIt, ModuleFormat::kIt,   ModuleFormat::kIt,
                                       ModuleFormat::kXm, ModuleFormat::kMptm, ModuleFormat::kMod};
  return kFormats[random() % std::size(kFormats)];
}

// One random list of short names from a tiny alphabet, so that titles such as
// S2 before S and S, names kept from their source that look generated, and
// long chains occur. Every generated name must be the literal scan's, differ
// from every earlier row, and be the single pass's wherever that one did.
void CheckRandomList(std::mt19937& random, int row_count, Coverage& coverage) {
  const std::vector<std::string> folders = {"/a/", "/b/", "/a2/", ""};
  const std::vector<std::string> kept_endings = {".IT", "2.IT", ".it",  "",     "IT",
                                                 "T",   ".XM",  "2.XM", ".MOD", ".MPTM"};
  ClashIndex index;
  std::vector<std::string> rows;
  std::set<std::string> names;
  for (int row = 0; row < row_count; ++row) {
    const std::string& folder = folders[random() % folders.size()];
    std::string text;
    if (random() % 4 == 0) {  // a source path kept for an empty title
      text = folder + RandomText(random, "S2.", 3) + kept_endings[random() % kept_endings.size()];
    } else {
      const std::string stem = folder + RandomText(random, "S2", 3);
      const ModuleFormat format = RandomFormat(random);
      const std::string_view extension = NewNameExtension(format);
      text = index.NumberedName(stem, format);
      ASSERT_EQ(text, LiteralScan(rows, stem, extension)) << "row " << row;
      ASSERT_EQ(std::find(rows.begin(), rows.end(), text), rows.end()) << "row " << row;
      const std::string single_pass = SinglePass(rows, stem, extension);
      if (std::find(rows.begin(), rows.end(), single_pass) == rows.end()) {
        ASSERT_EQ(text, single_pass) << "row " << row;
      } else {
        ++coverage.single_pass_repeats;
      }
      if (text.size() > stem.size() + extension.size()) ++coverage.numbered_rows;
    }
    index.AddRow(text);
    rows.push_back(text);
    if (text.ends_with(NewNameExtension(ModuleFormat::kIt))) names.insert(text);
  }
  coverage.most_names = std::max(coverage.most_names, names.size());
}

// Many short lists, then a few long ones, whose index grows and moves its
// entries several times.
TEST(ClashIndexTest, MatchesTheLiteralScanOnRandomLists) {
  struct Lists {
    int trials;
    int most_rows;
  };
  std::mt19937 random(20261218);
  Coverage coverage;
  for (const Lists lists : {Lists{3000, 30}, Lists{40, 400}}) {
    for (int trial = 0; trial < lists.trials; ++trial) {
      const int row_count = std::uniform_int_distribution<int>(1, lists.most_rows)(random);
      ASSERT_NO_FATAL_FAILURE(CheckRandomList(random, row_count, coverage))
          << "list of up to " << lists.most_rows << " rows, trial " << trial;
    }
  }
  EXPECT_GT(coverage.numbered_rows, 1000);
  EXPECT_GT(coverage.single_pass_repeats, 100);
  EXPECT_GT(coverage.most_names, 128u);
}

}  // namespace
}  // namespace vellicor
