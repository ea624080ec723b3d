// Generate List reads titles ahead on a pool of threads; whatever the pool
// does, the run must end exactly as reading one row after the other ends.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ostream>
#include <random>
#include <thread>

#include "rename/base/errors.h"
#include "rename/files/posix_file_services.h"
#include "rename/job/generate_list.h"
#include "rename/job/in_memory_job.h"
#include "tests/rename/fake_file_services.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_folder.h"
#include "tools/module_fixture.h"

namespace vellicor {
namespace {

using testing::FakeFileServices;
using Rows = std::vector<std::string>;

constexpr ReadAheadLimits kOneByOne{0, 0, 0};

// prefix, the row's number, suffix. (Built by appending: GCC 12 misreads a
// literal put before a temporary string as an overlapping copy.)
std::string Numbered(std::string_view prefix, int row, std::string_view suffix) {
  std::string text(prefix);
  text += std::to_string(row);
  text += suffix;
  return text;
}

// A job that notes every call made from another thread than the one that
// built it, and how far ahead of the rows handed out the source list was read.
class WatchedJob final : public Job {
 public:
  explicit WatchedJob(FileServices& files)
      : inner_(files), sources_(*this, inner_.Sources()), new_names_(*this, inner_.NewNames()) {}

  int off_thread_calls = 0;
  int furthest_ahead = 0;  // source row read minus rows whose title was handed out

  RowList& Sources() override { return Checked(sources_); }
  RowList& NewNames() override { return Checked(new_names_); }
  ListedPaths& Listed() override { return inner_.Listed(); }
  const RowList& ModuleFiles() const override { return inner_.ModuleFiles(); }
  std::string CurrentFolderText() const override { return inner_.CurrentFolderText(); }
  std::string CorrectionText() const override { return inner_.CorrectionText(); }
  void SetCorrectionText(const std::string& text) override {
    Checked(inner_).SetCorrectionText(text);
  }
  JobPhase Phase() const override { return inner_.Phase(); }
  void SetPhase(JobPhase phase) override { Checked(inner_).SetPhase(phase); }
  void ShowNotice(const UserText& text) override { Checked(inner_).ShowNotice(text); }
  // Called as each row's title is handed out.
  void ReportProgress(int done, int total) override {
    rows_handed_out_ = done;
    Checked(inner_).ReportProgress(done, total);
  }
  FileServices& Files() override { return Checked(inner_).Files(); }
  const JournalFolder* RunJournals() const override { return inner_.RunJournals(); }

  const InMemoryJob& Inner() const { return inner_; }

 private:
  class WatchedList final : public RowList {
   public:
    WatchedList(WatchedJob& job, RowList& inner) : job_(job), inner_(inner) {}
    int RowCount() const override { return job_.Checked(inner_).RowCount(); }
    std::string RowText(int row) const override {
      if (&inner_ == &job_.inner_.Sources()) {
        job_.furthest_ahead = std::max(job_.furthest_ahead, row - job_.rows_handed_out_);
      }
      return job_.Checked(inner_).RowText(row);
    }
    void AppendRow(const std::string& text) override { job_.Checked(inner_).AppendRow(text); }
    void ClearRows() override { job_.Checked(inner_).ClearRows(); }
    void ReplaceRow(int row, const std::string& text) override {
      job_.Checked(inner_).ReplaceRow(row, text);
    }
    int SelectedRow() const override { return job_.Checked(inner_).SelectedRow(); }
    void SelectRow(int row) override { job_.Checked(inner_).SelectRow(row); }

   private:
    WatchedJob& job_;
    RowList& inner_;
  };

  template <typename T>
  T& Checked(T& target) {
    if (std::this_thread::get_id() != owner_) ++off_thread_calls;
    return target;
  }

  const std::thread::id owner_ = std::this_thread::get_id();
  int rows_handed_out_ = 0;
  InMemoryJob inner_;
  WatchedList sources_;
  WatchedList new_names_;
};

// Everything a run leaves behind that anyone could see.
struct EndState {
  Rows sources;
  Rows new_names;
  int sources_selected;
  int new_names_selected;
  std::string correction_text;
  JobPhase phase;
  std::string error;  // "" when the run went through
  int error_code;

  bool operator==(const EndState&) const = default;
};

std::ostream& operator<<(std::ostream& out, const EndState& state) {
  out << state.new_names.size() << " new names";
  if (!state.new_names.empty()) out << " (last " << state.new_names.back() << ")";
  out << ", selected " << state.sources_selected << "/" << state.new_names_selected
      << ", correction \"" << state.correction_text << "\", phase "
      << static_cast<int>(state.phase);
  if (!state.error.empty()) out << ", error \"" << state.error << "\" " << state.error_code;
  return out;
}

struct RunResult {
  EndState state;
  std::size_t left_open;
  std::size_t most_open_at_once;
  int descriptor_refusals;
  int off_thread_calls;
  int furthest_ahead;
};

RunResult GenerateWith(FakeFileServices& files, const Rows& sources, ReadAheadLimits limits) {
  WatchedJob job(files);
  for (const std::string& source : sources) job.Sources().AppendRow(source);
  job.Sources().SelectRow(static_cast<int>(sources.size()) / 2);
  EndState state{};
  try {
    GenerateList(job, limits);
  } catch (const FileReadError& error) {
    state.error = error.Message();
    state.error_code = error.ErrorCode();
  }
  state.sources = job.Inner().SourceRows().Rows();
  state.new_names = job.Inner().NewNameRows().Rows();
  state.sources_selected = job.Inner().SourceRows().SelectedRow();
  state.new_names_selected = job.Inner().NewNameRows().SelectedRow();
  state.correction_text = job.CorrectionText();
  state.phase = job.Phase();
  return {state,
          files.open_handles.size(),
          files.most_open_at_once,
          files.descriptor_refusals,
          job.off_thread_calls,
          job.furthest_ahead};
}

enum class Fault { kMissing, kShort, kRefused, kOutOfDescriptors, kEio };

struct FaultAt {
  Fault fault;
  int row;  // -1: the last row
};

struct Scenario {
  const char* name;
  unsigned seed;
  int rows;
  std::vector<FaultAt> faults;
  // The process can hold this many files open at once, 0 for no limit: one
  // read at a time never runs short, reads side by side do.
  std::size_t most_open = 0;
};

// Rows in two folders with titles from a small set, so that names clash, some
// titles are empty, some cleaned, and some paths stand in several rows.
struct Folder {
  Rows sources;
  std::map<std::string, std::string> files;
};

Folder MakeFolder(unsigned seed, int rows) {
  const std::string titles[] = {"Song", "Song2", "SONG", "Tune", "", "X", "What? Now.", "Song22"};
  std::mt19937 random(seed);
  Folder folder;
  for (int row = 0; row < rows; ++row) {
    if (row > 0 && random() % 10 == 0) {  // Add pressed twice: an earlier path again
      folder.sources.push_back(folder.sources[random() % folder.sources.size()]);
      continue;
    }
    const std::string path = Numbered(random() % 3 == 0 ? "/mods/b/f" : "/mods/a/f", row, ".it");
    folder.sources.push_back(path);
    folder.files[path] = fixtures::ModuleBytes(titles[random() % std::size(titles)]);
  }
  return folder;
}

void InjectFaults(FakeFileServices& files, const Folder& folder, const Scenario& scenario) {
  files.files = folder.files;
  if (scenario.most_open > 0) files.most_open = scenario.most_open;
  for (const FaultAt& at : scenario.faults) {
    const std::string& path =
        folder.sources[static_cast<std::size_t>(at.row < 0 ? scenario.rows - 1 : at.row)];
    switch (at.fault) {
      case Fault::kMissing: files.files.erase(path); break;
      case Fault::kShort: files.files[path].resize(29); break;
      case Fault::kRefused:
        files.open_faults[path] = {IoCondition::kAccessDenied, SystemError{EACCES}};
        break;
      case Fault::kOutOfDescriptors:
        files.open_faults[path] = {IoCondition::kTooManyOpenFiles, SystemError{EMFILE}};
        break;
      case Fault::kEio: files.read_faults[path] = {IoCondition::kOther, SystemError{EIO}}; break;
    }
  }
}

const Scenario kScenarios[] = {
    {"NoFault", 1, 300, {}},
    {"MissingInTheMiddle", 2, 300, {{Fault::kMissing, 97}}},
    {"ShortAtRowZero", 3, 300, {{Fault::kShort, 0}}},
    {"RefusedAtTheLastRow", 4, 300, {{Fault::kRefused, -1}}},
    {"EioAtRowOne", 5, 300, {{Fault::kEio, 1}}},
    {"FirstFaultInRowOrderWins", 6, 300, {{Fault::kMissing, 250}, {Fault::kEio, 180}}},
    {"FaultRightAfterAWrap", 7, 300, {{Fault::kRefused, 17}}},
    {"ShortOfDescriptorsWhileOthersOpen", 8, 300, {}, 1},
    {"ShortOfDescriptorsThenMissing", 9, 300, {{Fault::kMissing, 211}}, 2},
    {"OutOfDescriptorsAlone", 10, 300, {{Fault::kOutOfDescriptors, 60}}, 2},
    {"OutOfDescriptorsAloneAtRowZero", 11, 300, {{Fault::kOutOfDescriptors, 0}}},
    {"OutOfDescriptorsAloneAtTheLastRow", 12, 300, {{Fault::kOutOfDescriptors, -1}}, 3},
    {"OneRow", 13, 1, {}},
    {"OneRowMissing", 14, 1, {{Fault::kMissing, 0}}},
    {"OneRowOutOfDescriptorsAlone", 15, 1, {{Fault::kOutOfDescriptors, 0}}},
};

// Few threads and a short ring, so that the ring wraps many times and reads
// overlap; and the limits of this machine.
const ReadAheadLimits kParallelLimits[] = {{3, 3, 4}, {8, 8, 16}, MachineReadAheadLimits()};

TEST(ReadAheadTest, EndsExactlyAsReadingOneRowAfterTheOther) {
  bool overlapped = false;
  bool refused_descriptors = false;
  for (const Scenario& scenario : kScenarios) {
    SCOPED_TRACE(scenario.name);
    const Folder folder = MakeFolder(scenario.seed, scenario.rows);
    FakeFileServices one_by_one_files;
    InjectFaults(one_by_one_files, folder, scenario);
    const RunResult one_by_one = GenerateWith(one_by_one_files, folder.sources, kOneByOne);
    EXPECT_LE(one_by_one.most_open_at_once, 1u);
    for (const ReadAheadLimits& limits : kParallelLimits) {
      SCOPED_TRACE(Numbered("", limits.threads, " threads"));
      FakeFileServices files;
      InjectFaults(files, folder, scenario);
      // Each read gives the processor up while its file is open, so that the
      // reads overlap even on one processor.
      files.read_delay = std::chrono::microseconds(20);
      const RunResult parallel = GenerateWith(files, folder.sources, limits);
      EXPECT_EQ(parallel.state, one_by_one.state);
      EXPECT_EQ(parallel.left_open, 0u);
      EXPECT_EQ(parallel.off_thread_calls, 0);
      EXPECT_LE(parallel.furthest_ahead, limits.look_ahead);
      EXPECT_LE(parallel.most_open_at_once, static_cast<std::size_t>(limits.threads));
      overlapped = overlapped || parallel.most_open_at_once > 1;
      refused_descriptors = refused_descriptors || parallel.descriptor_refusals > 0;
    }
  }
  // The runs must really have read side by side and run short of descriptors.
  EXPECT_TRUE(overlapped);
  EXPECT_TRUE(refused_descriptors);
}

TEST(ReadAheadTest, RowsSharingOneTitleAreNumberedInRowOrder) {
  FakeFileServices files;
  Rows sources;
  for (int row = 0; row < 200; ++row) {
    sources.push_back(Numbered("/mods/f", row, ".it"));
    files.files[sources.back()] = fixtures::ModuleBytes("Song");
  }
  const RunResult run = GenerateWith(files, sources, {8, 8, 16});
  ASSERT_EQ(run.state.new_names.size(), sources.size());
  for (std::size_t row = 0; row < sources.size(); ++row) {
    EXPECT_EQ(run.state.new_names[row],
              "/mods/Song" + (row == 0 ? "" : std::to_string(row + 1)) + ".IT");
  }
}

// Reads that wait for a disk leave the processors idle: more of them go on at
// once than the run started with.
TEST(ReadAheadTest, ReadsMoreAtOnceWhileWaitingForTheDisk) {
  FakeFileServices files;
  files.read_delay = std::chrono::milliseconds(1);
  Rows sources;
  for (int row = 0; row < 600; ++row) {
    sources.push_back(Numbered("/mods/f", row, ".it"));
    files.files[sources.back()] = fixtures::ModuleBytes(Numbered("Tune ", row, ""));
  }
  const RunResult run = GenerateWith(files, sources, {16, 1, 64});
  EXPECT_EQ(run.state.new_names.size(), sources.size());
  EXPECT_GT(run.most_open_at_once, 1u);
}

// The lowest free descriptor: every one below it is in use.
int LowestFreeDescriptor() {
  const int fd = ::dup(STDIN_FILENO);
  ::close(fd);
  return fd;
}

// With the process's own limit: one descriptor free, so reads side by side
// run short but each read alone succeeds; none free, so row 0 fails alone.
TEST(ReadAheadTest, RealDescriptorLimitFailsOnlyTheRowThatCannotBeReadAlone) {
  testing::TempFolder folder;
  Rows sources;
  Rows expected;
  for (int row = 0; row < 300; ++row) {
    sources.push_back(folder / Numbered("f", row, ".it"));
    fixtures::WriteModule(sources.back(), Numbered("Tune ", row, ""));
    expected.push_back(folder / Numbered("Tune ", row, ".IT"));
  }
  for (const int free_descriptors : {1, 0}) {
    SCOPED_TRACE(Numbered("", free_descriptors, " free descriptors"));
    const testing::ChildOutcome outcome = testing::RunInChild([&] {
      // A sanitizer's runtime needs descriptors of its own the first time it
      // checks the type behind a call: a first run, ended by a missing file,
      // lets it check them all while descriptors are free.
      InMemoryJob first_run(SystemFileServices());
      first_run.Sources().AppendRow(sources.front());
      first_run.Sources().AppendRow(folder / "missing.it");
      try {
        GenerateList(first_run);
      } catch (const FileReadError& e) {
        if (e.Message().empty()) return 3;
      }
      InMemoryJob job(SystemFileServices());
      for (const std::string& source : sources) job.Sources().AppendRow(source);
      rlimit limit{};
      ::getrlimit(RLIMIT_NOFILE, &limit);
      limit.rlim_cur =
          static_cast<rlim_t>(LowestFreeDescriptor()) + static_cast<rlim_t>(free_descriptors);
      if (::setrlimit(RLIMIT_NOFILE, &limit) != 0) return 2;
      std::string error;
      try {
        GenerateList(job);
      } catch (const FileReadError& e) {
        error = e.Message();
      }
      if (free_descriptors == 0) {
        return error == "Too many open files" && job.NewNameRows().Rows().empty() ? 0 : 1;
      }
      return error.empty() && job.NewNameRows().Rows() == expected ? 0 : 1;
    });
    EXPECT_TRUE(outcome.exited && outcome.exit_code == 0) << outcome.Describe();
  }
}

}  // namespace
}  // namespace vellicor
