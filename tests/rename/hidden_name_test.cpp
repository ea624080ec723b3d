// The hidden temporary names of a run's plan, drawn by runs started together on threads of
// their own (run under ThreadSanitizer with the journal's tests).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <thread>
#include <vector>

#include "rename/files/move_path.h"

namespace vellicor {
namespace {

TEST(HiddenTemporaryNameTest, NamesDrawnOnManyThreadsAtOnceAreOursAndDistinct) {
  constexpr int kThreads = 8;
  constexpr int kNamesEach = 500;
  std::vector<std::vector<std::string>> drawn(kThreads);
  std::vector<std::thread> threads;
  for (auto& names : drawn) {
    threads.emplace_back([&names] {
      for (int i = 0; i < kNamesEach; ++i) names.push_back(HiddenTemporaryName());
    });
  }
  for (auto& thread : threads) thread.join();
  std::set<std::string> distinct;
  for (const auto& names : drawn) {
    for (const auto& name : names) {
      EXPECT_TRUE(IsHiddenTemporaryName(name)) << name;
      distinct.insert(name);
    }
  }
  EXPECT_EQ(distinct.size(), std::size_t{kThreads * kNamesEach});
}

}  // namespace
}  // namespace vellicor
