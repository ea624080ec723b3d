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
  constexpr std::size_t kThreads = 8;
  constexpr std::size_t kNamesEach = 500;
  std::vector<std::vector<std::string>> drawn(kThreads);
  std::vector<std::thread> threads;
  threads.reserve(kThreads);
  for (auto& names : drawn) {
    threads.emplace_back([&names] {
      for (std::size_t i = 0; i < kNamesEach; ++i) names.push_back(HiddenTemporaryName());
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
  EXPECT_EQ(distinct.size(), kThreads * kNamesEach);
}

}  // namespace
}  // namespace vellicor
