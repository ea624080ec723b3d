// A run, or its undo, killed at chosen moments: undo afterwards must bring
// back every file, byte for byte and under its own name.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string_view>

#include "rename/files/posix_file_services.h"
#include "rename/journal/journal_names.h"
#include "tests/rename/journal_files.h"
#include "tests/rename/moving_files.h"
#include "tests/rename/run_files.h"
#include "tests/rename/scripted_calls.h"
#include "tests/support/child_process.h"

namespace vellicor {
namespace {

using testing::FolderState;
using testing::RunFiles;
using testing::StateOf;
using testing::UndoState;

// The move, killing the process just before or just after the n-th move it
// is asked for (counting from 1; 0: never).
class KillingFiles final : public testing::MovingFiles {
 public:
  int kill_before = 0;
  int kill_after = 0;

  Status MoveWithoutReplacing(const std::string& from, const std::string& to) override {
    ++moves_;
    if (moves_ == kill_before) ::raise(SIGKILL);
    Status result = SystemFileServices().MoveWithoutReplacing(from, to);
    if (moves_ == kill_after) ::raise(SIGKILL);
    return result;
  }

 private:
  int moves_ = 0;
};

bool IsRegularFile(int fd) {
  struct stat status {};
  return ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
}

// The journal's calls, dying in the middle of the first write of lines that
// begin with the record given (half of them written), or just before the
// n-th sync of a journal file.
void KillInWrite(testing::ScriptedCalls& calls, std::string_view record) {
  calls.write = [&calls, record](int fd, const void* from, size_t size) {
    if (std::string_view(static_cast<const char*>(from), size).starts_with(record)) {
      (void)calls.real().Write(fd, from, size / 2);  // dying next: half a line is the point
      ::raise(SIGKILL);
    }
    return calls.real().Write(fd, from, size);
  };
}

void KillBeforeSync(testing::ScriptedCalls& calls, int n) {
  calls.fsync = [&calls, n, syncs = 0](int fd) mutable {
    if (IsRegularFile(fd) && ++syncs == n) ::raise(SIGKILL);
    return calls.real().Fsync(fd);
  };
}

struct Seams {
  testing::ScriptedCalls& calls;
  KillingFiles& files;
};

struct KillPoint {
  const char* what;
  std::function<void(Seams)> in_run;   // nullptr: the run ends
  std::function<void(Seams)> in_undo;  // nullptr: no undo before the one that must finish
  // A move made whose mark cannot have reached the journal: it is known by
  // the identity of the file alone.
  std::optional<std::size_t> unmarked_move;
  // Killed before its plan was whole: the run has no journal, and moved nothing.
  bool unrecorded = false;
};

// Fresh folders for one kill point: the module files, their journals, and a
// folder on another file system (where the machine has one).
class Scene {
 public:
  Scene() {
    files_.Make({"a.it", "b.it", "c.it", "e.it", "f.it", "x.it", "g.it", "h.it"});
    std::filesystem::create_directories(files_.Journals().path);
  }

  RunFiles& Files() { return files_; }
  const std::string& Other() const { return other_.Path(); }

  // A chain that only the reverse order undoes, a row passed over, a failing
  // row and a move onto another file system among them: attempts 1 to 7.
  void Run(FileServices& with) {
    files_.Run({"c.it", "b.it", "a.it", "e.it", "f.it", "x.it", "g.it", "h.it"},
               {"d.it", "c.it", "b.it", "e.it", "missing/F.IT", other_ / "X.IT", "G.IT", "H.IT"},
               with);
  }

  // Runs the step in a child that must die at its kill point.
  void DieIn(const std::function<void(Seams)>& arm,
             const std::function<void(KillingFiles&)>& step) {
    const auto outcome = testing::RunInChild([&] {
      KillingFiles killing;
      arm(Seams{calls_, killing});
      step(killing);
      return 0;
    });
    ASSERT_FALSE(outcome.exited) << "the kill point was never reached";
    ASSERT_EQ(outcome.signal, SIGKILL) << outcome.Describe();
  }

 private:
  testing::ScriptedCalls calls_;
  RunFiles files_{calls_};
  testing::TempFolder other_{"/dev/shm"};
};

TEST(JournalCrashTest, UndoAfterAKillAtAnyMomentBringsEveryFileBack) {
  const KillPoint points[] = {
      {"the run, while its plan is written",
       [](Seams s) { KillInWrite(s.calls, "entry"); },
       nullptr,
       {},
       true},
      {"the run, before its plan is synced",
       [](Seams s) { KillBeforeSync(s.calls, 1); },
       nullptr,
       {},
       true},
      {"the run, after its plan is synced, before the first move",
       [](Seams s) { s.files.kill_before = 1; },
       nullptr,
       {}},
      {"the run, between two moves", [](Seams s) { s.files.kill_before = 3; }, nullptr, {}},
      {"the run, after a move before its mark", [](Seams s) { s.files.kill_after = 3; }, nullptr,
       2},
      {"the run, after a move onto another file system before its mark",
       [](Seams s) { s.files.kill_after = 5; }, nullptr, 4},
      {"the run, while its marks are written",
       [](Seams s) { KillInWrite(s.calls, "moved"); },
       nullptr,
       {}},
      {"the run, before its closing sync",
       [](Seams s) { KillBeforeSync(s.calls, 2); },
       nullptr,
       {}},
      {"the undo, before its journal is synced",
       nullptr,
       [](Seams s) { KillBeforeSync(s.calls, 1); },
       {}},
      {"the undo, after a file came back before its mark",
       nullptr,
       [](Seams s) { s.files.kill_after = 2; },
       {}},
      {"the undo, after the file from another file system came back before its mark",
       nullptr,
       [](Seams s) { s.files.kill_after = 3; },
       {}},
      {"the undo, while its marks are written",
       nullptr,
       [](Seams s) { KillInWrite(s.calls, "restored"); },
       {}},
      {"a run cut short, then its undo", [](Seams s) { s.files.kill_after = 6; },
       [](Seams s) { s.files.kill_after = 2; }, 5},
  };
  for (const KillPoint& point : points) {
    SCOPED_TRACE(point.what);
    Scene scene;
    RunFiles& files = scene.Files();
    const FolderState before = StateOf(files.Folder());

    if (point.in_run) {
      scene.DieIn(point.in_run, [&](KillingFiles& killing) { scene.Run(killing); });
      if (point.unmarked_move) {
        const Journal run = testing::ReadJournalFile(files.JournalPath(RunFileName(1)));
        EXPECT_FALSE(run.done);
        EXPECT_EQ(std::count(run.marks.begin(), run.marks.end(), *point.unmarked_move), 0);
      }
    } else {
      scene.Run(SystemFileServices());
    }
    if (point.in_undo) {
      scene.DieIn(point.in_undo, [&](KillingFiles& killing) { files.Undo(killing); });
    }

    const auto undo = files.Undo();
    EXPECT_EQ(undo.state, point.unrecorded ? UndoState::kNothingToUndo : UndoState::kUndone)
        << undo.why;
    EXPECT_TRUE(undo.failed.empty());
    EXPECT_TRUE(undo.failed.empty());
    EXPECT_EQ(StateOf(files.Folder()), before);
    EXPECT_EQ(StateOf(scene.Other()), FolderState{});
    EXPECT_EQ(files.Undo().state, UndoState::kNothingToUndo) << "the run is not marked undone";
  }
}

}  // namespace
}  // namespace vellicor
