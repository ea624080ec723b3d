// The compact identities a run keeps for the check before each move: they must tell
// exactly what FileIdentity's == tells, also for what does not fit the compact form.
#include "rename/journal/planned_identities.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace vellicor {
namespace {

struct Change {
  const char* what;
  std::function<void(FileIdentity&)> apply;
};

TEST(PlannedIdentitiesTest, TellsExactlyWhatTheWholeIdentityTells) {
  const std::vector<FileIdentity> recorded = {
      {.device = 2049, .inode = 12, .size = 4000, .modified = {1700000000, 999999999}},
      // Beyond what the compact form holds: kept aside whole.
      {.device = 0x1'0000'0001, .inode = 1, .size = 1, .modified = {5, 7}},
      {.device = 3, .inode = 4, .size = 5, .modified = {6, 0xFFFFFFFF}},
      {.device = 3, .inode = 4, .size = 5, .modified = {6, -1}},
  };
  const std::vector<Change> changes = {
      {"device", [](FileIdentity& i) { i.device ^= 0x1'0000'0000; }},
      {"low device bits", [](FileIdentity& i) { i.device ^= 1; }},
      {"inode", [](FileIdentity& i) { i.inode ^= 0x8000'0000'0000'0000; }},
      {"size", [](FileIdentity& i) { i.size += 1; }},
      {"seconds", [](FileIdentity& i) { i.modified.seconds ^= std::int64_t{1} << 40; }},
      {"nanoseconds", [](FileIdentity& i) { i.modified.nanoseconds ^= 1; }},
  };
  PlannedIdentities planned;
  planned.Reserve(recorded.size() + 1);
  for (std::size_t entry = 0; entry < recorded.size(); ++entry) {
    planned.Record(entry, recorded[entry]);
  }
  for (std::size_t entry = 0; entry < recorded.size(); ++entry) {
    SCOPED_TRACE(entry);
    EXPECT_TRUE(planned.StillMatches(entry, recorded[entry]));
    FileIdentity reborn = recorded[entry];
    reborn.born = Timestamp{1, 2};  // not compared, as == does not compare it
    EXPECT_TRUE(planned.StillMatches(entry, reborn));
    EXPECT_FALSE(planned.StillMatches(entry, std::nullopt)) << "the file is gone";
    for (const Change& change : changes) {
      FileIdentity found = recorded[entry];
      change.apply(found);
      EXPECT_FALSE(planned.StillMatches(entry, found)) << change.what;
    }
  }
  // Never examined, or beyond the plan: nothing to hold the move back with.
  EXPECT_TRUE(planned.StillMatches(recorded.size(), recorded[0]));
  EXPECT_TRUE(planned.StillMatches(recorded.size() + 5, std::nullopt));
}

}  // namespace
}  // namespace vellicor
