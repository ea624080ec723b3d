#include "rename/job/clash_numbering.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

namespace vellicor {
namespace {

// Scans every name taken, the names kept and the earlier rows' names, for the stem with the
// extension, then for the stem with 2, 3, ... before it, and gives the first that none equals.
std::string LiteralScan(const std::vector<std::string>& taken, std::string_view stem,
                        std::string_view extension) {
  const auto free = [&](const std::string& name) {
    return std::find(taken.begin(), taken.end(), name) == taken.end();
  };
  std::string name = std::string(stem) + std::string(extension);
  for (int number = 2; !free(name); ++number) {
    name = std::string(stem) + std::to_string(number) + std::string(extension);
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

// What the random lists covered, so that a test can tell they really exercised the index.
struct Coverage {
  int numbered_rows = 0;
  int numbers_past_nine = 0;
  int kept_names_skipped = 0;  // rows numbered because a row later in the list keeps a name
  std::size_t most_names = 0;  // different names ending in ".IT", in one list
};

// Mostly one format, so that names of one extension clash often, and the same titles in
// others, which must never clash with them.
// The extensions of four of the five formats and one that the module player names.
std::string_view RandomExtension(std::mt19937& random) {
  constexpr std::string_view kExtensions[] = {".IT", ".IT", ".IT", ".XM", ".MPTM", ".MOD", ".669"};
  return kExtensions[random() % std::size(kExtensions)];
}

// One row of a random list: a name its file keeps, or a stem to be named in a format.
struct RandomRow {
  bool kept;
  std::string text;  // the kept name, or the stem
  std::string_view extension = ".IT";
};

// One random list of short names from a tiny alphabet, so that titles such as S2 before S and
// S, names kept from their source that look generated, and long runs of numbers occur. The
// names kept are taken first, wherever their rows are; every generated name must be the
// literal scan's, and differ from every other row's name.
void CheckRandomList(std::mt19937& random, int row_count, Coverage& coverage) {
  const std::vector<std::string> folders = {"/a/", "/b/", "/a2/", ""};
  const std::vector<std::string> kept_endings = {".IT",   "2.IT", "12.IT", ".it",  "",
                                                 "IT",    "T",    ".XM",   "2.XM", ".MOD",
                                                 ".MPTM", ".669", "2.669"};
  std::vector<RandomRow> list;
  for (int row = 0; row < row_count; ++row) {
    const std::string& folder = folders[random() % folders.size()];
    if (random() % 4 == 0) {  // a source path kept for an empty title
      list.push_back({true, folder + RandomText(random, "S21.", 3) +
                                kept_endings[random() % kept_endings.size()]});
    } else {
      list.push_back({false, folder + RandomText(random, "S21", 3), RandomExtension(random)});
    }
  }
  ClashIndex index;
  std::vector<std::string> kept;
  for (const RandomRow& row : list) {
    if (row.kept) {
      index.Take(row.text);
      kept.push_back(row.text);
    }
  }
  std::vector<std::string> taken = kept;
  std::vector<std::string> names;
  for (std::size_t row = 0; row < list.size(); ++row) {
    if (list[row].kept) {
      names.push_back(list[row].text);
      continue;
    }
    const std::string& stem = list[row].text;
    const std::string_view extension = list[row].extension;
    const std::string name = index.NumberedName(stem, extension);
    ASSERT_EQ(name, LiteralScan(taken, stem, extension)) << "row " << row;
    if (name.size() > stem.size() + extension.size()) {
      ++coverage.numbered_rows;
      if (name.size() > stem.size() + extension.size() + 1) ++coverage.numbers_past_nine;
      const std::vector<std::string> earlier(taken.begin() + static_cast<long>(kept.size()),
                                             taken.end());
      if (LiteralScan(earlier, stem, extension) != name) ++coverage.kept_names_skipped;
    }
    taken.push_back(name);
    names.push_back(name);
  }
  std::set<std::string> it_names;
  for (std::size_t row = 0; row < list.size(); ++row) {
    if (names[row].ends_with(".IT")) it_names.insert(names[row]);
    if (list[row].kept) continue;
    ASSERT_EQ(std::count(names.begin(), names.end(), names[row]), 1) << "row " << row;
  }
  coverage.most_names = std::max(coverage.most_names, it_names.size());
}

// Many short lists, then a few long ones, whose index grows and moves its entries several
// times.
TEST(ClashIndexTest, MatchesTheLiteralScanOnRandomLists) {
  struct Lists {
    int trials;
    int most_rows;
  };
  std::mt19937 random(20261219);
  Coverage coverage;
  for (const Lists lists : {Lists{3000, 30}, Lists{40, 400}}) {
    for (int trial = 0; trial < lists.trials; ++trial) {
      const int row_count = std::uniform_int_distribution<int>(1, lists.most_rows)(random);
      ASSERT_NO_FATAL_FAILURE(CheckRandomList(random, row_count, coverage))
          << "list of up to " << lists.most_rows << " rows, trial " << trial;
    }
  }
  EXPECT_GT(coverage.numbered_rows, 1000);
  EXPECT_GT(coverage.numbers_past_nine, 20);
  EXPECT_GT(coverage.kept_names_skipped, 100);
  EXPECT_GT(coverage.most_names, 128u);
}

}  // namespace
}  // namespace vellicor
