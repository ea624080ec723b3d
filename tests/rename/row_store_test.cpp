/*
 * Checks that RowStore returns exactly the strings put in, after appending, replacing and
 * clearing, with rows chosen to strain any split into folder and name.
 */
#include "rename/base/row_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vellicor {
namespace {

std::vector<std::string> Read(const RowStore& store) {
  std::vector<std::string> rows;
  for (std::size_t row = 0; row < store.Size(); ++row) rows.push_back(store.At(row));
  return rows;
}

TEST(RowStoreTest, GivesBackEveryRowByteForByteWhateverItsFolderPart) {
  // The explicit lengths keep the zero bytes inside the strings, which a plain literal would end
  // at. The last row has a folder part of 3 MiB.
  const std::vector<std::string> rows = {"/m/a.it",
                                         "/m/b.it",
                                         "/n/a.it",
                                         "/m/c.it",
                                         "name.it",
                                         "",
                                         "/",
                                         "//x.it",
                                         "/m/",
                                         std::string("a\0b/c", 5),
                                         std::string("z/\0\xff", 4),
                                         std::string(3 << 20, 'q') + "/end"};
  RowStore store;
  for (const std::string& row : rows) store.Append(row);
  EXPECT_EQ(Read(store), rows);

  std::vector<std::string> replaced = rows;
  // Rows are replaced out of order, and the whole store is compared afterwards, so a replacement
  // that disturbed a neighbouring row would show.
  for (const std::size_t row : {std::size_t{1}, std::size_t{4}, std::size_t{0}}) {
    replaced[row] = "/elsewhere/" + std::to_string(row) + ".IT";
    store.Replace(row, replaced[row]);
  }
  EXPECT_EQ(Read(store), replaced);
  store.Clear();
  EXPECT_EQ(store.Size(), 0u);
  // A cleared store must take rows again, starting from row 0.
  store.Append("/again.it");
  EXPECT_EQ(Read(store), std::vector<std::string>{"/again.it"});
}

}  // namespace
}  // namespace vellicor
