// A FOLDER that cannot be opened, given to the window's start or to --list: one check, one
// message, the same exit status, whichever way the system refuses it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <optional>
#include <string>
#include <vector>

#include "cli/start_up.h"
#include "listing/folder_path.h"
#include "rename/files/posix_file_services.h"
#include "rename/journal/journal_folder.h"
#include "tests/rename/scripted_calls.h"
#include "tests/support/file_tree.h"
#include "tests/support/in_folder.h"
#include "tests/support/temp_folder.h"

namespace vellicor::cli {
namespace {

// An empty status means that the command line asked for no exit, as when the window is to open.
struct Printed {
  std::optional<int> status;
  std::string out;
  std::string err;
};

// Takes the texts by value because argv points into them as writable characters, as main's does.
// Both captures are ended before returning, since gtest allows one capture of a stream at a time
// and the next call starts its own.
Printed RunWith(SystemCalls& calls, std::vector<std::string> texts) {
  std::vector<char*> argv;
  argv.reserve(texts.size() + 1);
  for (std::string& text : texts) argv.push_back(text.data());
  argv.push_back(nullptr);
  const JournalFolder journals{calls, ""};
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  const std::optional<int> status = RunCommandLine(static_cast<int>(texts.size()), argv.data(),
                                                   {calls, SystemFileServices(), journals});
  std::string out = ::testing::internal::GetCapturedStdout();
  return {status, std::move(out), ::testing::internal::GetCapturedStderr()};
}

TEST(FolderCheckTest, StartAndListRefuseAFolderAlikeAndStayWhereTheyWere) {
  testing::TempFolder tree;
  testing::WriteFile(tree / "plain", "");
  const std::string shut = tree / "shut";
  testing::WriteFile(tree / "a.it", "");
  ASSERT_EQ(::mkdir(shut.c_str(), 0755), 0);
  // Refused as a folder the user may not read is, also where the tests run as root.
  testing::ScriptedCalls calls;
  // Only the exact path of the shut folder fails; other opens go to the real system, where that
  // folder has mode 0755 and would open.
  calls.openat = [&](int dir, const char* name, int flags, mode_t mode) {
    if (name == shut) return testing::Fail(EACCES);
    return calls.real().Openat(dir, name, flags, mode);
  };
  const struct {
    std::string folder;
    std::string reason;
  } cases[] = {
      {tree / "missing", "No such file or directory"},
      {tree / "plain", "Not a directory"},
      {shut, "Permission denied"},
  };
  // Gives the process a known folder, against which the last expectation shows that a refused
  // FOLDER moved nothing.
  const testing::InFolder in(tree.Path());
  for (const auto& c : cases) {
    for (const std::vector<std::string>& command :
         {std::vector<std::string>{"vellicor", c.folder},
          std::vector<std::string>{"vellicor", "--list", c.folder}}) {
      SCOPED_TRACE(command[1] + " " + c.folder);
      const Printed printed = RunWith(calls, command);
      // The window's start must end with 2 here as well, where a folder that opens would give no
      // status.
      EXPECT_EQ(printed.status, 2);
      EXPECT_EQ(printed.out, "");
      EXPECT_EQ(printed.err, "vellicor: cannot open folder " + c.folder + ": " + c.reason + "\n");
      EXPECT_EQ(listing::ProcessFolder(), tree.Path());
    }
  }
}

}  // namespace
}  // namespace vellicor::cli
