// The fuzz target's seeds, and the inputs that once broke the journal reader
// (tests/fuzz/regressions/, where there are any), held to the same promises
// in every build.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/fuzz/journal_properties.h"
#include "tests/support/file_tree.h"

namespace vellicor {
namespace {

TEST(JournalFuzzInputsTest, TheReaderKeepsItsPromisesForEveryKeptInput) {
  int inputs = 0;
  for (const char* folder : {"seeds", "regressions"}) {
    const std::filesystem::path path = std::filesystem::path(VELLICOR_FUZZ_INPUTS) / folder;
    if (!std::filesystem::exists(path)) continue;
    for (const auto& input : std::filesystem::directory_iterator(path)) {
      SCOPED_TRACE(input.path().string());
      EXPECT_EQ(testing::JournalPropertyViolation(testing::ReadFile(input.path().string())), "");
      ++inputs;
    }
  }
  EXPECT_GT(inputs, 0) << "no inputs in " << VELLICOR_FUZZ_INPUTS;
}

}  // namespace
}  // namespace vellicor
