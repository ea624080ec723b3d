/*
 * Builds small folder trees on disk, walks them with ListTree and compares the result as lines of
 * text. Each WalkCase holds a function that builds its tree and the lines expected of it;
 * WalkLines turns a walk into such lines. The parameterized test walks each tree twice, with entry
 * types told and untold, and both must agree. Cases about permissions run in a child process that
 * gives up root. A last test covers the progress callback, which can also stop the walk.
 */
#include "listing/folder_walk.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>

#include "tests/support/child_process.h"
#include "tests/support/file_tree.h"
#include "tests/support/temp_folder.h"

namespace vellicor::listing {
namespace {

using testing::TempFolder;
using testing::WriteFile;
using Lines = std::vector<std::string>;

// Exit code by which the child tells its parent that it could not switch user, apart from 0 for a
// match and 1 for a mismatch.
constexpr int kSkipped = 77;
constexpr uid_t kNobody = 65534;

void MakeFolder(const std::string& path, mode_t mode = 0755) {
  ASSERT_EQ(::mkdir(path.c_str(), mode), 0) << path;
  // mkdir takes the bits of the umask away from the mode, so it is set again here: under umask
  // 077, 0755 would end up as 0700.
  ASSERT_EQ(::chmod(path.c_str(), mode), 0) << path;
}

// The real calls, telling no entry's type, as some file systems do not.
class UntoldTypesCalls : public SystemCalls {
 public:
  Result<std::vector<DirectoryEntry>, SystemError> ReadFolder(int dir) override {
    auto read = SystemCalls::ReadFolder(dir);
    if (read) {
      for (DirectoryEntry& entry : read.value()) entry.type = EntryType::kUnknown;
    }
    return read;
  }
};

// The walk as lines below the root ("." for the root): "folder: file file", and
// "unreadable folder" after them.
Lines WalkLines(const std::string& root, SystemCalls& calls = RealSystemCalls()) {
  const auto walked = ListTree(calls, root);
  if (!walked) return {"stopped"};
  // The 1 is for the slash: with root /t/root, the folder /t/root/a/deep becomes a/deep. The root
  // has nothing after it to cut and is named apart.
  const auto below = [&root](const std::string& folder) {
    return folder == root ? std::string(".") : folder.substr(root.size() + 1);
  };
  Lines lines;
  for (const TreeFolder& folder : walked.value().folders) {
    std::string line = below(folder.folder) + ":";
    // The files of all folders lie in one shared list, and each folder owns the run of file_count
    // names from first_file on. A folder without files gives just its name and a colon.
    for (std::size_t i = 0; i < folder.file_count; ++i) {
      line += ' ';
      walked.value().file_names.AppendTo(folder.first_file + i, line);
    }
    lines.push_back(line);
  }
  for (const UnreadableFolder& folder : walked.value().unreadable) {
    lines.push_back("unreadable " + below(folder.folder) + " " +
                    std::strerror(folder.error.number));
  }
  return lines;
}

// Keeps a bind mount for the length of a case.
class BindMount {
 public:
  BindMount(const std::string& from, const std::string& at) : at_(at) {
    mounted_ = ::mount(from.c_str(), at.c_str(), nullptr, MS_BIND, nullptr) == 0;
    // errno is read at once, before another call can change it. An empty reason means that the
    // mount is in place.
    if (!mounted_) why_not_ = std::strerror(errno);
  }
  BindMount(const BindMount&) = delete;
  BindMount& operator=(const BindMount&) = delete;
  ~BindMount() {
    // MNT_DETACH takes the mount out of the tree even while something still uses it.
    if (mounted_) (void)::umount2(at_.c_str(), MNT_DETACH);  // a leftover mount only costs room
  }
  const std::string& WhyNot() const { return why_not_; }

 private:
  std::string at_;
  bool mounted_ = false;
  std::string why_not_;
};

struct WalkCase {
  const char* name;
  // Builds the tree below the root; a reason in `skip` when the machine cannot.
  std::function<void(const std::string& root, std::unique_ptr<BindMount>& mount, std::string& skip)>
      build;
  Lines expected;
  bool as_unprivileged_user = false;  // root may read every folder
};

// GoogleTest finds this by its name and uses it to print the parameter; without it, the bytes of
// the struct would be shown.
void PrintTo(const WalkCase& c, std::ostream* out) { *out << c.name; }

const WalkCase kCases[] = {
    {"DepthFirstFilesThenSubfoldersEachInListOrder",
     [](const std::string& root, auto&, auto&) {
       WriteFile(root + "/b.it", "");
       WriteFile(root + "/A.xm", "");
       WriteFile(root + "/notes.txt", "");
       WriteFile(root + "/.hidden.it", "");
       // beta is made first, yet Alpha is expected first, and Alpha/zed before beta: a folder's
       // whole subtree comes before its next sibling.
       MakeFolder(root + "/beta");
       MakeFolder(root + "/Alpha");
       MakeFolder(root + "/.cache");
       MakeFolder(root + "/Alpha/zed");
       WriteFile(root + "/Alpha/zed/z.mod", "");
       WriteFile(root + "/Alpha/y.S3M", "");
       WriteFile(root + "/beta/x.mptm", "");
     },
     {".: A.xm b.it", "Alpha: y.S3M", "Alpha/zed: z.mod", "beta: x.mptm"}},
    {"LinksToFoldersAreNotFollowedLinksToFilesAreListed",
     [](const std::string& root, auto&, auto&) {
       MakeFolder(root + "/a");
       WriteFile(root + "/a/tune.it", "");
       // Points back at the root, so a walk that followed it would go round in a loop.
       ASSERT_EQ(::symlink("..", (root + "/a/up").c_str()), 0);
       ASSERT_EQ(::symlink("a", (root + "/b").c_str()), 0);
       // Outside the tree, so that not only the folder's identity keeps it out.
       MakeFolder(root + "/../elsewhere");
       // The root is itself a folder inside the temporary one, so this place outside the tree is
       // still removed with it.
       WriteFile(root + "/../elsewhere/away.it", "");
       ASSERT_EQ(::symlink("../elsewhere", (root + "/c").c_str()), 0);
       ASSERT_EQ(::symlink("a/tune.it", (root + "/linked.it").c_str()), 0);
       ASSERT_EQ(::symlink("gone.it", (root + "/broken.it").c_str()), 0);
     },
     {".: linked.it", "a: tune.it"}},
    {"AFolderReachedTwiceThroughABindMountIsTakenOnce",
     [](const std::string& root, std::unique_ptr<BindMount>& mount, std::string& skip) {
       MakeFolder(root + "/a");
       MakeFolder(root + "/a/deep");
       WriteFile(root + "/a/deep/tune.it", "");
       MakeFolder(root + "/b");
       MakeFolder(root + "/b/again");
       if (::geteuid() != 0) {
         skip = "a bind mount needs root";
         return;
       }
       // The mount shows a's device and inode at b/again. Since a is met first, its tree is listed
       // there, and b/again gets no line of its own. The caller holds the mount, so it outlasts
       // this function.
       mount = std::make_unique<BindMount>(root + "/a", root + "/b/again");
       if (!mount->WhyNot().empty()) skip = "no bind mount here: " + mount->WhyNot();
     },
     {".:", "a:", "a/deep: tune.it", "b:"}},
    {"UnreadableSubfoldersAreNamedAndTheRestIsTaken",
     [](const std::string& root, auto&, auto&) {
       MakeFolder(root + "/a");
       // Mode 0000 stops the folder from being opened; 0444 lets its names be read but nothing in
       // it be reached. Both must be reported with the same error.
       MakeFolder(root + "/a/closed", 0000);
       MakeFolder(root + "/a/unsearchable", 0444);
       MakeFolder(root + "/b");
       WriteFile(root + "/b/tune.it", "");
     },
     {".:", "a:", "b: tune.it", "unreadable a/closed Permission denied",
      "unreadable a/unsearchable Permission denied"},
     true},
    {"AnUnreadableRootIsTheOnlyUnreadableFolder",
     [](const std::string& root, auto&, auto&) { ASSERT_EQ(::chmod(root.c_str(), 0000), 0); },
     {"unreadable . Permission denied"},
     true},
};

class FolderWalkTest : public ::testing::TestWithParam<WalkCase> {};

TEST_P(FolderWalkTest, TakesTheTreeAsTheFolderPanelShowsIt) {
  const WalkCase& c = GetParam();
  TempFolder folder;
  // The child that runs as another user has to pass through this folder to reach the root.
  ASSERT_EQ(::chmod(folder.Path().c_str(), 0755), 0);
  const std::string root = folder / "root";
  MakeFolder(root);
  // Declared after `folder` and so destroyed before it: the mount is gone when the temporary
  // folder is removed.
  std::unique_ptr<BindMount> mount;
  std::string skip;
  c.build(root, mount, skip);
  // An ASSERT or return inside build leaves that function alone, so the wish to skip comes back
  // through `skip` and is acted on here.
  if (!skip.empty()) GTEST_SKIP() << skip;
  UntoldTypesCalls untold;
  if (!c.as_unprivileged_user) {
    EXPECT_EQ(WalkLines(root), c.expected);
    EXPECT_EQ(WalkLines(root, untold), c.expected) << "entry types untold";
  } else {
    // Giving up all three user ids cannot be undone, so it happens in a child and later tests keep
    // their rights.
    const auto outcome = testing::RunInChild([&] {
      // The order matters: groups first, then the group ids, the user ids last, because a process
      // that is no longer root may not change its groups. A process that was not root to begin
      // with walks as it is.
      if (::geteuid() == 0 &&
          (::setgroups(0, nullptr) != 0 || ::setresgid(kNobody, kNobody, kNobody) != 0 ||
           ::setresuid(kNobody, kNobody, kNobody) != 0)) {
        return kSkipped;
      }
      // An exit code is all this hands back, so the parent prints the expected lines when it
      // fails.
      return WalkLines(root) == c.expected && WalkLines(root, untold) == c.expected ? 0 : 1;
    });
    if (outcome.exited && outcome.exit_code == kSkipped) {
      GTEST_SKIP() << "this process may not switch to user " << kNobody;
    }
    EXPECT_TRUE(outcome.exited && outcome.exit_code == 0)
        << ::testing::PrintToString(c.expected) << " expected as user " << kNobody << "; "
        << outcome.Describe();
  }
  (void)::chmod(root.c_str(), 0755);  // so that the folder can be removed
  // These are reached through the root, so the root's own mode had to be restored first.
  for (const char* locked : {"/a/closed", "/a/unsearchable"}) {
    (void)::chmod((root + locked).c_str(), 0755);  // missing in most cases
  }
}

// The case names become part of the test names, where GoogleTest allows letters and digits but no
// spaces.
INSTANTIATE_TEST_SUITE_P(Trees, FolderWalkTest, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(FolderWalkProgressTest, ReportsFoldersAndFilesAfterEachFolderAndStopsWhenTold) {
  TempFolder folder;
  for (const char* sub : {"/a", "/b", "/c"}) {
    MakeFolder(folder.Path() + sub);
    WriteFile(folder.Path() + sub + "/one.it", "");
    WriteFile(folder.Path() + sub + "/two.it", "");
  }
  // Both numbers are running totals. The root holds no files and gives 1 and 0; each subfolder
  // then adds one folder and two files, up to 4 and 6.
  std::vector<std::pair<std::size_t, std::size_t>> reports;
  const auto all =
      ListTree(RealSystemCalls(), folder.Path(), [&](std::size_t folders, std::size_t files) {
        reports.emplace_back(folders, files);
        return true;
      });
  ASSERT_TRUE(all.ok());
  EXPECT_EQ(all.value().Files(), 6u);
  EXPECT_EQ(reports,
            (std::vector<std::pair<std::size_t, std::size_t>>{{1, 0}, {2, 2}, {3, 4}, {4, 6}}));
  // The first report counts 1 folder and lets the walk go on; the second counts 2 and stops it,
  // and a stopped walk gives no listing.
  const auto stopped = ListTree(RealSystemCalls(), folder.Path(),
                                [](std::size_t folders, std::size_t) { return folders < 2; });
  EXPECT_FALSE(stopped.ok());
}

}  // namespace
}  // namespace vellicor::listing
