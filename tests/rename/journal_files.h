// Reading the journals that a test's runs wrote, and what they should hold.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "rename/journal/journal_format.h"
#include "tests/support/file_tree.h"

namespace vellicor::testing {

// The journal in the file, read under the file's own name; a defect fails the test.
inline Journal ReadJournalFile(const std::string& path) {
  auto read = ReadJournal(ReadFile(path), std::filesystem::path(path).filename().string());
  if (!read) {
    ADD_FAILURE() << path << ":" << read.error().line << ": " << read.error().problem.English();
    return {};
  }
  return std::move(read).value();
}

// What lstat says of the path, as the journal records it.
inline FileIdentity IdentityOf(const std::string& path) {
  struct stat status {};
  EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
  return {status.st_dev,
          status.st_ino,
          status.st_size,
          {status.st_mtim.tv_sec, status.st_mtim.tv_nsec}};
}

}  // namespace vellicor::testing
