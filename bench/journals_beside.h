// A journal folder beside a fixture folder, on its file system, so that a
// timed Rename All Files journals its run as the program does.
#pragma once

#include "bench/fixture_folder.h"
#include "rename/journal/journal_folder.h"
#include "tests/support/temp_folder.h"

namespace vellicor::bench {

class JournalsBeside {
 public:
  explicit JournalsBeside(const FixtureFolder& folder) : JournalsBeside(folder.Path()) {}
  // Beside the folder at `path`.
  explicit JournalsBeside(const std::string& path);
  const JournalFolder& Folder() const { return journals_; }

 private:
  testing::TempFolder state_;
  JournalFolder journals_;
};

}  // namespace vellicor::bench
