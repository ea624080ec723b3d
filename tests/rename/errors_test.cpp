/*
 * Builds FileReadError both ways, from a bare code and from an IoFault, and reads back ErrorCode()
 * and Message(). Each test walks a table, one error per row.
 */
#include "rename/base/errors.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace vellicor {
namespace {

TEST(FileReadErrorTest, CodesTakeTheirMessageFromTheTable) {
  // Code 32 has no wording of its own here, so its message is the general "I/O error " followed by
  // the number.
  const std::pair<int, const char*> table[] = {
      {2, "File not found"},
      {3, "Invalid filename"},
      {4, "Too many open files"},
      {5, "File access denied"},
      {100, "Read beyond end of file"},
      {101, "Disk full"},
      {106, "Invalid numeric input"},
      {32, "I/O error 32"},
  };
  for (const auto& [code, message] : table) {
    const FileReadError error(code);
    EXPECT_EQ(error.ErrorCode(), code);
    EXPECT_EQ(error.Message(), message);
  }
}

// Raw system numbers collide with the table's codes; the condition decides.
TEST(FileReadErrorTest, FaultsTakeTheirMessageFromTheCondition) {
  // For kOther the system number passes through: EIO is 5 on Linux and gives "I/O error 5", though
  // a bare 5 reads "File access denied". A named condition sets the code too: EROFS is 30, yet
  // kAccessDenied reports 5.
  const struct {
    IoFault fault;
    int code;
    const char* message;
  } table[] = {
      {{IoCondition::kOther, SystemError{EIO}}, 5, "I/O error 5"},
      {{IoCondition::kOther, SystemError{ESRCH}}, 3, "I/O error 3"},
      {{IoCondition::kOther, SystemError{EINTR}}, 4, "I/O error 4"},
      {{IoCondition::kFileMissing, SystemError{ENOENT}}, 2, "File not found"},
      {{IoCondition::kFolderMissing, SystemError{ENAMETOOLONG}}, 3, "Invalid filename"},
      {{IoCondition::kTooManyOpenFiles, SystemError{ENFILE}}, 4, "Too many open files"},
      {{IoCondition::kAccessDenied, SystemError{EROFS}}, 5, "File access denied"},
      {{IoCondition::kShortRead, SystemError{0}}, 100, "Read beyond end of file"},
  };
  for (const auto& c : table) {
    const FileReadError error(c.fault);
    // Codes 3, 4 and 5 each occur in two rows, so the message is printed to tell which row failed.
    EXPECT_EQ(error.ErrorCode(), c.code) << c.message;
    EXPECT_EQ(error.Message(), c.message);
  }
}

}  // namespace
}  // namespace vellicor
