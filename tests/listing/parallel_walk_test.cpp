// The walk read ahead on several threads gives what it gives on one. Also run under
// ThreadSanitizer.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "listing/folder_walk.h"
#include "tests/support/file_tree.h"
#include "tests/support/temp_folder.h"

namespace vellicor::listing {
namespace {

using testing::TempFolder;
using testing::WriteFile;
using Lines = std::vector<std::string>;

// The real calls, where a folder may stand for another (as a bind mount does: the same
// contents, device and inode) or fail to open. Fixed once made, so safe side by side.
class MountedCalls : public SystemCalls {
 public:
  MountedCalls(std::map<std::string, std::string> mounted, std::set<std::string> locked)
      : mounted_(std::move(mounted)), locked_(std::move(locked)) {}

  int Openat(int dir, const char* name, int flags, mode_t mode) override {
    ++opened_;
    if (locked_.contains(name)) {
      errno = EACCES;
      return -1;
    }
    const auto mount = mounted_.find(name);
    return SystemCalls::Openat(dir, mount == mounted_.end() ? name : mount->second.c_str(), flags,
                               mode);
  }

  int Opened() const { return opened_; }

 private:
  const std::map<std::string, std::string> mounted_;
  const std::set<std::string> locked_;
  std::atomic<int> opened_ = 0;
};

// 5 folders of 6 of 6 below the root (180 at the bottom, 216 in all), each with module files
// whose case and bytes the sort must weigh, a file that is no module and a link to a folder.
std::vector<std::string> MakeTree(const std::string& root) {
  std::vector<std::string> folders{root};
  std::vector<std::string> level{root};
  for (const int width : {5, 6, 6}) {
    std::vector<std::string> next;
    for (const std::string& parent : level) {
      for (int i = 0; i < width; ++i) {
        const std::string folder = parent + "/" + (i % 2 == 0 ? "Dir" : "dir") + std::to_string(i);
        EXPECT_EQ(::mkdir(folder.c_str(), 0755), 0) << folder;
        next.push_back(folder);
      }
    }
    folders.insert(folders.end(), next.begin(), next.end());
    level = std::move(next);
  }
  for (const std::string& folder : folders) {
    for (const char* name : {"b.it", "A.xm", "a.mod", "_z.s3m", "notes.txt"}) {
      WriteFile(folder + "/" + name, "");
    }
    EXPECT_EQ(::symlink(root.c_str(), (folder + "/up").c_str()), 0);
  }
  return folders;
}

struct Walked {
  Lines lines;
  std::vector<std::pair<std::size_t, std::size_t>> reports;
};

Walked Walk(SystemCalls& calls, const std::string& root, int readers) {
  Walked walked;
  const auto listing = ListTree(
      calls, root,
      [&walked](std::size_t folders, std::size_t files) {
        walked.reports.emplace_back(folders, files);
        return true;
      },
      readers);
  if (!listing) return {{"stopped"}, {}};
  for (const TreeFolder& folder : listing.value().folders) {
    std::string line = folder.folder + ":";
    for (std::size_t i = 0; i < folder.file_count; ++i) {
      line += ' ';
      listing.value().file_names.AppendTo(folder.first_file + i, line);
    }
    walked.lines.push_back(line);
  }
  for (const UnreadableFolder& folder : listing.value().unreadable) {
    walked.lines.push_back("unreadable " + folder.folder);
  }
  return walked;
}

TEST(ParallelWalkTest, GivesTheSerialListingWithFoldersMetTwiceAndUnreadableOnes) {
  TempFolder folder;
  const std::string& root = folder.Path();
  const std::vector<std::string> folders = MakeTree(root);
  // One mounted before the folder it shows (so that folder is left), one after, one on its own
  // parent (a loop), and two unreadable: a leaf and one with a tree below it.
  MountedCalls calls({{root + "/Dir0/dir1", root + "/dir3/Dir2"},
                      {root + "/dir3/dir5/Dir4", root + "/Dir0/Dir2"},
                      {root + "/Dir2/dir1/dir3", root + "/Dir2/dir1"}},
                     {root + "/Dir4/dir5/dir1", root + "/dir1/Dir0"});
  const Walked serial = Walk(calls, root, 0);
  // Every folder but the two unreadable ones, the 6 below the one with a tree, the three met a
  // second time and the 6 below the one of those with a tree; each with its files in order.
  const std::string files = ": _z.s3m a.mod A.xm b.it";
  ASSERT_EQ(serial.lines.size(), folders.size() - 2 - 6 - 3 - 6 + 2);
  EXPECT_EQ(serial.lines[0], root + files);
  EXPECT_EQ(serial.lines[1], root + "/Dir0" + files);
  EXPECT_EQ(serial.lines[2], root + "/Dir0/Dir0" + files);
  EXPECT_EQ(serial.lines[9], root + "/Dir0/dir1" + files);
  const auto count = [&serial](const std::string& line) {
    return std::count(serial.lines.begin(), serial.lines.end(), line);
  };
  EXPECT_EQ(count(root + "/dir3/Dir2" + files), 0);
  EXPECT_EQ(count(root + "/dir3/Dir2/Dir0" + files), 0);
  EXPECT_EQ(count(root + "/Dir0/Dir2" + files), 1);
  EXPECT_EQ(count(root + "/dir3/dir5/Dir4" + files), 0);
  EXPECT_EQ(count(root + "/Dir2/dir1" + files), 1);
  EXPECT_EQ(count(root + "/Dir2/dir1/dir3" + files), 0);
  EXPECT_EQ(serial.lines.end()[-2], "unreadable " + root + "/dir1/Dir0");
  EXPECT_EQ(serial.lines.end()[-1], "unreadable " + root + "/Dir4/dir5/dir1");
  // A report after each folder read: those taken, those met twice and the unreadable ones.
  EXPECT_EQ(serial.reports.size(), serial.lines.size() + 3);
  for (int round = 0; round < 10; ++round) {
    for (const int readers : {1, 3, 7}) {
      const Walked parallel = Walk(calls, root, readers);
      ASSERT_EQ(parallel.lines, serial.lines) << readers << " readers";
      ASSERT_EQ(parallel.reports, serial.reports) << readers << " readers";
    }
  }
}

TEST(ParallelWalkTest, StopsWhenToldWithFewFoldersReadAhead) {
  // Wide, so that every subfolder waits to be read from the start.
  TempFolder folder;
  constexpr int kFolders = 300;
  for (int i = 0; i < kFolders; ++i) {
    const std::string sub = folder.Path() + "/" + std::to_string(i);
    ASSERT_EQ(::mkdir(sub.c_str(), 0755), 0);
    WriteFile(sub + "/a.it", "");
  }
  MountedCalls calls({}, {});
  constexpr int kReaders = 3;
  std::size_t reports = 0;
  const auto stopped = ListTree(
      calls, folder.Path(),
      [&reports](std::size_t folders_read, std::size_t) {
        ++reports;
        return folders_read < 20;
      },
      kReaders);
  EXPECT_FALSE(stopped.ok());
  EXPECT_EQ(reports, 20u);
  // The 20 taken, and at most 16 for each reader read ahead of them.
  EXPECT_LE(calls.Opened(), 20 + 16 * kReaders);
}

}  // namespace
}  // namespace vellicor::listing
