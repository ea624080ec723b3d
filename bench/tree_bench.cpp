// A collection as a tree: Add With Subfolders (the walk and the Add of every folder),
// Generate List and Rename All Files over 100,000 files in 2,500 folders of 40, each against
// its floor, beside the same figures of one flat folder of 100,000 in the same run; and the
// command line's `--list -r` over a million files in 25,000 folders against ten times the
// same over the 100,000, with the memory a million rows cost `--list -r` and `--rename -r`.
#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "bench/figures.h"
#include "bench/fixture_tree.h"
#include "bench/floors.h"
#include "bench/job_checks.h"
#include "bench/journals_beside.h"
#include "bench/measure.h"
#include "listing/folder_walk.h"
#include "rename/files/posix_file_services.h"
#include "rename/files/system_calls.h"
#include "rename/job/in_memory_job.h"

namespace vellicor::bench {
namespace {

// Fixed and odd, so each median is one of the five measured times.
constexpr int kRounds = 5;

// Walks the tree and adds its folders to a new job, one after the other. The names of all folders
// lie in one shared vector, from which first_file and file_count pick the part of each folder.
// Without journals the job is given a null pointer.
std::unique_ptr<InMemoryJob> TreeJob(const std::string& root,
                                     const JournalFolder* journals = nullptr) {
  auto job = std::make_unique<InMemoryJob>(SystemFileServices(), journals);
  const auto tree = listing::ListTree(RealSystemCalls(), root);
  for (const listing::TreeFolder& folder : tree.value().folders) {
    AddFolderFiles(*job, folder.folder, tree.value().file_names, folder.first_file,
                   folder.file_count);
  }
  return job;
}

void ExpectRows(Job& job, int rows) {
  if (job.Sources().RowCount() != rows) throw std::runtime_error("the walk missed rows");
}

// What reading each folder of the tree cannot avoid, one folder after the other: the calls
// the walk makes (open, the search check, the entries, a stat only where the entry does not
// tell its kind) and the names kept.
void ReadFolders(const FixtureTree& tree) {
  std::vector<std::string> names;
  // Used as a stack, which walks to any depth without recursion.
  std::vector<std::string> pending{tree.Root()};
  while (!pending.empty()) {
    // The path is moved out first, since pop_back destroys the element.
    const std::string folder = std::move(pending.back());
    pending.pop_back();
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct stat status {};
    // Looking up "." relative to the descriptor needs search permission on the folder, which
    // opening it for reading does not test.
    if (fd < 0 || ::fstatat(fd, ".", &status, 0) != 0) {
      throw std::runtime_error("cannot read " + folder);
    }
    // fdopendir takes over the descriptor it is given and closedir closes it. A second one is
    // opened for it, so that fd stays usable for fstatat and is closed on its own.
    DIR* dir = ::fdopendir(::openat(fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    while (const dirent* entry = ::readdir(dir)) {
      // Skips hidden entries along with "." and "..", which would otherwise send the walk round in
      // circles.
      if (entry->d_name[0] == '.') continue;
      bool is_folder = entry->d_type == DT_DIR;
      // Some file systems report no type. A symbolic link is examined itself, not its target, so
      // it counts as a file and cannot lead the walk into a loop.
      if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK) {
        is_folder = ::fstatat(fd, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
                    S_ISDIR(status.st_mode);
      }
      if (is_folder) {
        pending.push_back(folder + "/" + entry->d_name);
      } else {
        names.emplace_back(entry->d_name);
      }
    }
    ::closedir(dir);
    ::close(fd);
  }
}

// Times the walk together with the adding of rows. The empty job is made before the clock starts,
// and its rows are checked and freed after it stops, so neither adds to the figure.
Comparison CompareAddTree(const FixtureTree& tree) {
  std::unique_ptr<InMemoryJob> job;
  const Step figure{[&] { job = std::make_unique<InMemoryJob>(SystemFileServices()); },
                    [&] {
                      const auto walked = listing::ListTree(RealSystemCalls(), tree.Root());
                      for (const listing::TreeFolder& folder : walked.value().folders) {
                        AddFolderFiles(*job, folder.folder, walked.value().file_names,
                                       folder.first_file, folder.file_count);
                      }
                    },
                    [&] {
                      ExpectRows(*job, tree.Files());
                      job.reset();
                    }};
  return Compare(figure, {[] {}, [&] { ReadFolders(tree); }}, kRounds);
}

Comparison CompareGenerateListTree(const FixtureTree& tree) {
  std::unique_ptr<InMemoryJob> job;
  // Collected once before any round, so that building the path list is not charged to the floor.
  const std::vector<std::string> paths = tree.Paths();
  // Each round gets a fresh job, because generating fills in the new names; the walk that builds
  // it is not timed.
  const Step figure{[&] { job = TreeJob(tree.Root()); }, [&] { GenerateList(*job); },
                    [&] {
                      ExpectGeneratedAll(*job);
                      job.reset();
                    }};
  return Compare(figure, {[] {}, [&] { ReadHeaders(paths); }}, kRounds);
}

// The flat counterpart of CompareGenerateListTree: the same step and check, with the job filled
// from a single folder.
Comparison CompareGenerateListFlat(const FixtureFolder& folder) {
  std::unique_ptr<InMemoryJob> job;
  const Step figure{[&] {
                      job = std::make_unique<InMemoryJob>(SystemFileServices());
                      // The folder has to be shown before AddFolder, which is given nothing but
                      // the job.
                      job->ShowFolder(folder.Path(), folder.Names());
                      AddFolder(*job);
                    },
                    [&] { GenerateList(*job); },
                    [&] {
                      ExpectGeneratedAll(*job);
                      job.reset();
                    }};
  return Compare(figure, ReadHeadersFloor(folder), kRounds);
}

// Takes over the job, fills in its new names and hands it back only if every source row got one.
std::unique_ptr<InMemoryJob> Generated(std::unique_ptr<InMemoryJob> job) {
  GenerateList(*job);
  ExpectGeneratedAll(*job);
  return job;
}

// With its journal, as the program runs it; the floor is the moves alone.
Comparison CompareRenameAll(
    const std::string& beside,
    const std::function<std::unique_ptr<InMemoryJob>(const JournalFolder* journals)>& generated) {
  // Planned from a throwaway job without a journal while the files bear their original names. The
  // same pairs then serve the check, the undoing and the floor, so generated must yield the same
  // names each time.
  const auto moves = PlannedMoves(*generated(nullptr));
  // Declared before job, so the folder outlives the job that was given a pointer to it.
  const JournalsBeside journals(beside);
  std::unique_ptr<InMemoryJob> job;
  const Step figure{[&] { job = generated(&journals.Folder()); },
                    [&] { (void)RenameAll(*job); },  // checked below by its notices
                    [&] {
                      // The check comes first, so an incomplete run throws before anything is
                      // undone. Moving the files back then gives the next step the names it
                      // expects, and stays outside the timing.
                      ExpectRenamed(job->Notices(), moves.size());
                      MoveAllBack(moves);
                      job.reset();
                    }};
  return Compare(figure, MoveAllFloor(moves), kRounds);
}

// The real program: its time, and its peak resident memory in KiB.
struct ProgramRun {
  double ms;
  long peak_kib;
};

// Runs the program in a child process and throws unless it exits with status 0. The time covers
// the fork, the program's start and its end. At least two arguments are needed: the first is the
// path to execute, and the second names the run in the error.
ProgramRun RunProgram(const std::vector<std::string>& arguments, const std::string& state) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = ::fork();
  if (child == 0) {
    // Output goes to /dev/null, so the speed of a terminal does not enter the time.
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, STDOUT_FILENO);
    ::dup2(null, STDERR_FILENO);
    ::setenv("XDG_STATE_HOME", state.c_str(), 1);
    // execv wants a null-terminated array of mutable pointers. They point into arguments, which
    // exists in the child's copy of memory until the program replaces it.
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const std::string& argument : arguments)
      argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  int status = 0;
  rusage usage{};
  // wait4 reports the usage of this one child, where getrusage for children would give the largest
  // peak of all so far. A child killed by a signal fails here too, as does one whose execv failed
  // and which left with 127.
  if (::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0) {
    throw std::runtime_error(arguments[1] + " failed");
  }
  const std::chrono::duration<double, std::milli> ms = std::chrono::steady_clock::now() - start;
  return {ms.count(), usage.ru_maxrss};
}

}  // namespace
}  // namespace vellicor::bench

// Builds the fixtures, measures the wanted figures and prints the summary last. Exceptions end the
// program with status 1; a missed goal is only printed and leaves the status at 0.
int main(int argc, char** argv) {
  using namespace vellicor;
  using namespace vellicor::bench;
  QCoreApplication app(argc, argv);  // the collator of the walk
  try {
    const char* tmpfs = std::getenv("VELLICOR_BENCH_TMPFS");
    const std::string base = tmpfs != nullptr ? tmpfs : "/dev/shm";
    // --only=NAME: that figure alone (and what it is compared with).
    std::string only;
    for (int i = 1; i < argc; ++i) {
      // The last --only wins, and other arguments are passed over.
      if (std::string(argv[i]).starts_with("--only=")) only = std::string(argv[i]).substr(7);
    }
    const auto wants = [&only](const std::string& name) { return only.empty() || only == name; };
    // Found from this executable's own location: from /b/bench/x the two parent steps lead to /b,
    // giving /b/app/vellicor.
    const std::string program =
        (std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "app" /
         "vellicor")
            .string();
    Report report;
    // Files each figure under "tmpfs", the name PrintSummary filters by at the end.
    const auto add = [&report](const std::string& name, int files, const Comparison& c) {
      report.Add(name, "tmpfs", files, c);
    };
    {
      const FixtureFolder flat(base, 100000);
      // 2,500 folders of 40 make 100,000 files, as many as the flat folder holds, so the two
      // compare directly.
      const FixtureTree tree(base, 2500, 40);
      if (wants("add_tree_job")) add("add_tree_job", tree.Files(), CompareAddTree(tree));
      if (wants("generate_list_tree_job")) {
        const Comparison flat_list = CompareGenerateListFlat(flat);
        const Comparison tree_list = CompareGenerateListTree(tree);
        add("generate_list_job", static_cast<int>(flat.Paths().size()), flat_list);
        add("generate_list_tree_job", tree.Files(), tree_list);
        // Each ratio is already relative to its own floor, so the quotient shows what the tree
        // adds beyond the extra file system work: 1.8 against 1.5 prints 1.20.
        std::printf("tree against flat: generate_list %.2f (goal at most 1.2)\n",
                    tree_list.Ratio() / flat_list.Ratio());
      }
      if (wants("rename_all_tree_job")) {
        // The flat and the tree run share the same timing and checks and differ only in how the
        // callback fills a job.
        const Comparison flat_rename =
            CompareRenameAll(flat.Path(), [&](const JournalFolder* journals) {
              auto job = std::make_unique<InMemoryJob>(SystemFileServices(), journals);
              job->ShowFolder(flat.Path(), flat.Names());
              AddFolder(*job);
              return Generated(std::move(job));
            });
        const Comparison tree_rename =
            CompareRenameAll(tree.Root(), [&](const JournalFolder* journals) {
              return Generated(TreeJob(tree.Root(), journals));
            });
        add("rename_all_job", static_cast<int>(flat.Paths().size()), flat_rename);
        add("rename_all_tree_job", tree.Files(), tree_rename);
        std::printf("tree against flat: rename_all %.2f (goal at most 1.2)\n",
                    tree_rename.Ratio() / flat_rename.Ratio());
      }
      if (wants("list_tree_cli")) {
        const vellicor::testing::TempFolder state(base);
        const FixtureTree million(base, 25000, 40);
        Comparison cli;
        for (int round = 0; round < 3; ++round) {
          cli.figure.ms.push_back(
              RunProgram({program, "--list", "-r", million.Root()}, state.Path()).ms);
          double ten = 0;
          // Ten runs over 100,000 files list as many files as one over the 25,000 × 40 =
          // 1,000,000. A ratio near 1 means time grows in step with the files: 5,000 ms against
          // ten runs of 500 ms gives 1.00.
          for (int time = 0; time < 10; ++time) {
            ten += RunProgram({program, "--list", "-r", tree.Root()}, state.Path()).ms;
          }
          cli.floor.ms.push_back(ten);
        }
        add("list_tree_cli", million.Files(), cli);
        // Each peak comes from one further run, whose time is ignored.
        const long list_kib =
            RunProgram({program, "--list", "-r", million.Root()}, state.Path()).peak_kib;
        const long rename_kib =
            RunProgram({program, "--rename", "-r", million.Root()}, state.Path()).peak_kib;
        // The peaks are in KiB, so dividing by 1024 gives MiB: 524,288 prints as 512.0.
        std::printf("million rows: --list -r peak %.1f MiB, --rename -r peak %.1f MiB resident\n",
                    static_cast<double>(list_kib) / 1024, static_cast<double>(rename_kib) / 1024);
        // Memory has no floor or ratio, so these summary lines are printed here and do not go
        // through the report.
        std::printf("bench list_million_cli files=%d mib=%.1f\n", million.Files(),
                    static_cast<double>(list_kib) / 1024);
        std::printf("bench rename_million_cli files=%d mib=%.1f\n", million.Files(),
                    static_cast<double>(rename_kib) / 1024);
      }
    }
    report.PrintSummary("tmpfs");
  } catch (const std::exception& error) {
    std::fprintf(stderr, "vellicor_tree_bench: %s\n", error.what());
    return 1;
  }
  return 0;
}
