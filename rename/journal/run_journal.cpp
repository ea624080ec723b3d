#include "rename/journal/run_journal.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>
#include <system_error>
#include <thread>

#include "rename/base/processors.h"
#include "rename/base/system_words.h"
#include "rename/files/move_path.h"
#include "rename/files/no_replace_rename.h"
#include "rename/files/owned_fd.h"
#include "rename/journal/file_identity.h"
#include "rename/journal/journal_names.h"
#include "rename/journal/journal_places.h"
#include "rename/journal/journal_trust.h"

namespace vellicor {

namespace {

constexpr int kMaxNameTries = 100;

// Examining a file takes about 2 µs, a quarter of what moving it costs on a
// tmpfs: a large plan is made by as many threads as there are cores, each
// examining the files of one stretch and writing its lines.
constexpr std::size_t kEntriesPerThread = 4096;
constexpr std::size_t kMaxThreads = 16;
// The plan's text is made and written this many entries at a time, so that a run of a
// million files never holds all its lines at once.
constexpr std::size_t kEntriesPerBatch = kEntriesPerThread * kMaxThreads;

void WriteEntries(SystemCalls& calls, const MovePlan& plan, std::size_t begin, std::size_t end,
                  std::string& lines, PlannedIdentities& examined) {
  lines.reserve((end - begin) * 200);
  FolderExaminer examiner(calls);
  std::string target_folder;
  std::optional<TargetFolder> target;
  for (std::size_t i = begin; i < end; ++i) {
    const std::string from = plan.From(i);
    const std::string to = plan.To(i);
    const auto identity = examiner.Examine(from);
    if (identity) examined.Record(i, *identity);
    AppendEntry(lines, i, identity, from, to);
    // Where the inode will not tell the file, its content does.
    const std::string folder = SplitMovePath(to).folder;
    if (folder != target_folder) {
      target_folder = folder;
      target = ExamineTargetFolder(calls, to);
    }
    if (identity && target && (target->device != identity->device || target->inodes_unreliable)) {
      if (const auto checksum = ContentChecksum(calls, from)) AppendChecksum(lines, i, *checksum);
    }
  }
}

// The lines of the plan's entries from `begin` to `end`, in pieces to be written one after
// the other; what each entry's file is, in `examined`.
std::vector<std::string> PlanText(SystemCalls& calls, const MovePlan& plan, std::size_t begin,
                                  std::size_t end, PlannedIdentities& examined) {
  const auto cores = static_cast<std::size_t>(UsableProcessors());
  const std::size_t count = end - begin;
  const std::size_t stretches =
      std::clamp<std::size_t>(count / kEntriesPerThread, 1, std::min(cores, kMaxThreads));
  std::vector<std::string> pieces(stretches);
  const auto write_stretch = [&](std::size_t stretch) {
    WriteEntries(calls, plan, begin + count * stretch / stretches,
                 begin + count * (stretch + 1) / stretches, pieces[stretch], examined);
  };
  std::vector<std::thread> threads;
  std::size_t stretch = 1;
  try {
    for (; stretch < stretches; ++stretch) threads.emplace_back(write_stretch, stretch);
  } catch (const std::system_error&) {
    // No more threads to be had: this one does the rest.
  }
  write_stretch(0);
  for (std::size_t rest = stretch; rest < stretches; ++rest) write_stretch(rest);
  for (auto& thread : threads) thread.join();
  return pieces;
}

// The number after the newest journal of ours in the folder, also after an undo whose run is
// gone, so that a new run never inherits an old undo; after the last number, 1. A file under
// such a name that is not ours (a stray 99999999.run) does not count: the numbers would go on
// from wherever a stray stands.
std::uint64_t NextNumber(SystemCalls& calls, int dir, const JournalNames& names) {
  std::vector<std::uint64_t> in_use = names.runs;
  in_use.insert(in_use.end(), names.undos.begin(), names.undos.end());
  names.order.Sort(in_use);
  for (auto newest = in_use.rbegin(); newest != in_use.rend(); ++newest) {
    if (HoldsOurHeader(calls, dir, RunFileName(*newest)) ||
        HoldsOurHeader(calls, dir, UndoFileName(*newest))) {
      return NumberAfter(*newest);
    }
  }
  return 1;
}

// Where a plan is written until it is named: an unnamed file where the file system has them,
// so that no other program sees it before it is locked; otherwise a hidden name (FAT, exFAT).
struct PlanFile {
  int fd = -1;
  std::string hidden;  // empty: unnamed
};

bool UnnamedFilesUnsupported(int err) {
  return err == EOPNOTSUPP || err == EISDIR || err == EINVAL || err == ENOSYS;
}

// Made where no other run's clean-up can take it for a crash's leftover before it is locked:
// an unnamed file has no name until it is linked; a hidden one is made while the folder is
// held shared (the caller lets go once the plan is named), and clean-ups remove hidden plans
// only while they hold the folder alone.
Result<PlanFile, SystemError> CreatePlanFile(SystemCalls& calls, int dir) {
  PlanFile plan;
  // Read and written in place too, without O_APPEND: its lines are sealed anew when its number
  // is taken meanwhile (JournalWriter::Reseal).
  plan.fd = calls.Openat(dir, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (plan.fd >= 0) return plan;
  if (!UnnamedFilesUnsupported(errno)) return LastSystemError();
  if (calls.Flock(dir, LOCK_SH) != 0) return LastSystemError();
  for (int tries = 0; tries < kMaxNameTries && plan.fd < 0; ++tries) {
    plan.hidden = HiddenTemporaryName();
    plan.fd = calls.Openat(dir, plan.hidden.c_str(),
                           O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (plan.fd < 0 && errno != EEXIST) break;
  }
  if (plan.fd < 0) {
    const SystemError failed = LastSystemError();
    (void)calls.Flock(dir, LOCK_UN);  // closing the folder lets go of it too
    return failed;
  }
  return plan;
}

// Gives an unnamed file a name; EEXIST when the name is taken.
Status LinkUnnamed(SystemCalls& calls, int fd, int dir, const char* name) {
  char self[64];
  std::snprintf(self, sizeof self, "/proc/self/fd/%d", fd);
  if (calls.Linkat(AT_FDCWD, self, dir, name, AT_SYMLINK_FOLLOW) == 0) return {};
  if (errno != ENOENT) return LastSystemError();
  // No /proc: linking the descriptor itself needs more rights, but may work.
  if (calls.Linkat(fd, "", dir, name, AT_EMPTY_PATH) == 0) return {};
  return LastSystemError();
}

// Whether any file stands under the name.
bool NameTaken(SystemCalls& calls, int dir, const std::string& name) {
  struct stat status {};
  return calls.Fstatat(dir, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT;
}

// Gives the synced plan, sealed for number `first`, the next free number from `first` on, round
// past the last: another run started at the same moment may have taken one meanwhile, and once
// the numbers have gone round a stray file or a journal still kept may stand in the way; the
// plan is then sealed anew for the number it tries next. EEXIST after many taken ones.
Result<std::uint64_t, SystemError> NameThePlan(SystemCalls& calls, int dir, const PlanFile& plan,
                                               JournalWriter& writer, std::uint64_t first) {
  std::uint64_t number = first;
  std::uint64_t sealed_for = first;
  for (int tries = 0; tries < kMaxNameTries; ++tries, number = NumberAfter(number)) {
    // A run never takes the number of an undo left behind, ours or not.
    if (NameTaken(calls, dir, UndoFileName(number))) continue;
    const std::string name = RunFileName(number);
    // Asked first, since sealing a plan anew costs a rewrite; the naming itself decides.
    if (number != sealed_for && NameTaken(calls, dir, name)) continue;
    if (number != sealed_for) {
      if (Status resealed = writer.Reseal(LineChain::First(name)); !resealed)
        return resealed.error();
      sealed_for = number;
    }
    const Status named =
        plan.hidden.empty()
            ? LinkUnnamed(calls, plan.fd, dir, name.c_str())
            : RenameWithoutReplacing(calls, dir, plan.hidden.c_str(), dir, name.c_str());
    if (named) return number;
    if (ErrorNumber(named) != EEXIST) return named.error();
  }
  return SystemError{EEXIST};
}

}  // namespace

RunJournal::RunJournal(SystemCalls& calls, int fd, std::uint64_t number)
    : writer_(calls, fd, LineChain::First(RunFileName(number))), number_(number) {}

Result<std::unique_ptr<RunJournal>, Reason> RunJournal::Begin(const JournalFolder& folder,
                                                              const MovePlan& plan) {
  if (folder.path.empty()) {
    return Reason{UserText("Journal", "there is no home folder to keep its journal in")};
  }
  SystemCalls& calls = folder.calls;
  auto opened = OpenJournalFolder(folder, true);
  if (!opened) {
    const JournalFault& fault = opened.error();
    if (fault.distrust) {
      return Reason{UserText(*fault.distrust)
                        .With(UserText("Journal", "the folder %1")
                                  .With(fault.above.empty() ? folder.path : fault.above))};
    }
    return Reason{UserText("Journal", "the folder %1 cannot be used (%2)")
                      .With(folder.path)
                      .With(SystemWords(fault.system_error))};
  }
  const OwnedFd dir = std::move(opened).value();
  if (CannotKeepJournals(calls, dir.get())) {
    return Reason{
        UserText("Journal", "the folder %1 is on FAT through fusefat, which cannot keep a journal")
            .With(folder.path)};
  }
  const auto listed = ListJournals(calls, dir.get());
  if (!listed) {
    return Reason{UserText("Journal", "the folder %1 cannot be read (%2)")
                      .With(folder.path)
                      .With(SystemWords(listed.error()))};
  }
  const JournalNames& names = listed.value();

  // Given its own name only once it is whole, synced and locked: no undo, and no other run,
  // ever sees a plan cut short.
  const auto created = CreatePlanFile(calls, dir.get());
  if (!created) {
    return Reason{UserText("Journal", "no journal can be made in %1 (%2)")
                      .With(folder.path)
                      .With(SystemWords(created.error()))};
  }
  const PlanFile& plan_file = created.value();
  // The number it will most likely get, which its lines are sealed for.
  const std::uint64_t likely_number = NextNumber(calls, dir.get(), names);
  auto journal = std::make_unique<RunJournal>(calls, plan_file.fd, likely_number);
  journal->examined_.Reserve(plan.size());
  // Held while the descriptor is open: an undo does not take a run that is
  // still going on, nor does another run remove its journal. Without it an undo
  // could, so the run goes on without a journal.
  Status written = StatusOf(calls.Flock(plan_file.fd, LOCK_SH) == 0 ? 0 : errno);
  // The plan in batches, synced once it is whole.
  if (written) {
    std::string header;
    AppendRunHeader(header, Now());
    written = journal->writer_.Write({header});
  }
  for (std::size_t begin = 0; written && begin < plan.size(); begin += kEntriesPerBatch) {
    written = journal->writer_.Write(PlanText(
        calls, plan, begin, std::min(plan.size(), begin + kEntriesPerBatch), journal->examined_));
  }
  if (written) {
    std::string planned;
    AppendPlanned(planned, plan.size());
    written = journal->writer_.WriteNow(planned);
  }
  std::string name = plan_file.hidden;
  if (written) {
    auto named = NameThePlan(calls, dir.get(), plan_file, journal->writer_, likely_number);
    if (named) {
      journal->number_ = named.value();
      name = RunFileName(journal->number_);
    } else {
      written = named.error();
    }
  }
  if (written) written = SyncFolder(calls, dir.get());
  // Named or not, the plan is locked: other runs' clean-ups may have the folder again.
  if (!plan_file.hidden.empty()) (void)calls.Flock(dir.get(), LOCK_UN);
  if (!written) {
    // Closed first, so that FUSE leaves no stand-in for an open file. The failure that
    // matters is the one told below.
    journal.reset();
    if (!name.empty()) (void)calls.Unlinkat(dir.get(), name.c_str(), 0);
    return Reason{UserText("Journal", "its journal cannot be written in %1 (%2)")
                      .With(folder.path)
                      .With(SystemWords(written.error()))};
  }
  RemoveOldJournals(calls, dir.get());
  journal->writer_.StartSyncing();
  return journal;
}

void RunJournal::Moved(std::size_t index) {
  mark_.clear();
  AppendMoved(mark_, index);
  writer_.Gather(mark_);
  ++moved_;
}

void RunJournal::Finish() {
  std::string closing;
  AppendDone(closing, moved_);
  // A failure here needs no word: the moves are found by identity as after a crash.
  (void)writer_.Finish(closing);
}

}  // namespace vellicor
