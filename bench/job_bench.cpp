// Add, Generate List and Rename All Files through the in-memory job, each
// against its floor, on each file system and folder size.
#include <memory>
#include <stdexcept>

#include "bench/figures.h"
#include "bench/floors.h"
#include "bench/job_checks.h"
#include "bench/journals_beside.h"
#include "rename/files/posix_file_services.h"
#include "rename/job/in_memory_job.h"

namespace vellicor::bench {
namespace {

std::unique_ptr<InMemoryJob> JobShowing(const FixtureFolder& folder,
                                        const JournalFolder* journals = nullptr) {
  auto job = std::make_unique<InMemoryJob>(SystemFileServices(), journals);
  job->ShowFolder(folder.Path(), folder.Names());
  return job;
}

std::unique_ptr<InMemoryJob> GeneratedJob(const FixtureFolder& folder,
                                          const JournalFolder* journals = nullptr) {
  auto job = JobShowing(folder, journals);
  AddFolder(*job);
  GenerateList(*job);
  ExpectGeneratedAll(*job);
  return job;
}

Comparison CompareAdd(const FixtureFolder& folder, int rounds) {
  std::unique_ptr<InMemoryJob> job;
  const Step figure{[&] { job = JobShowing(folder); }, [&] { AddFolder(*job); },
                    [&] { job.reset(); }};
  return Compare(figure, AppendPathsFloor(folder), rounds);
}

// Generate List over the folder after Add, a new job for every round.
Step GenerateListStep(const FixtureFolder& folder, std::unique_ptr<InMemoryJob>& job) {
  return {[&] {
            job = JobShowing(folder);
            AddFolder(*job);
          },
          [&] { GenerateList(*job); },
          [&] {
            ExpectGeneratedAll(*job);
            job.reset();
          }};
}

Comparison CompareGenerateList(const FixtureFolder& folder, int rounds) {
  std::unique_ptr<InMemoryJob> job;
  return Compare(GenerateListStep(folder, job), ReadHeadersFloor(folder), rounds);
}

// Formats that only the module player reads: each file is read whole, once, and loaded
// without its samples and patterns. Against reading each whole file, one by one.
Comparison CompareGenerateListRare(const FixtureFolder& folder, int rounds) {
  std::unique_ptr<InMemoryJob> job;
  Step figure = GenerateListStep(folder, job);
  figure.restore = [&job] {
    ExpectGeneratedAll(*job);
    // A title that was not read would flatter the figure: every file has one.
    if (PlannedMoves(*job).size() != static_cast<std::size_t>(job->NewNames().RowCount())) {
      throw std::runtime_error("not every rare-format title was read");
    }
    job.reset();
  };
  return Compare(figure, ReadWholeFilesFloor(folder), rounds);
}

Comparison CompareGenerateListParallel(const FixtureFolder& folder, int rounds) {
  std::unique_ptr<InMemoryJob> job;
  return Compare(GenerateListStep(folder, job), ParallelReadHeadersFloor(folder, 3), rounds);
}

// With its journal, as the program runs it; the floor is the moves alone.
Comparison CompareRenameAll(const FixtureFolder& folder, int rounds) {
  const auto moves = PlannedMoves(*GeneratedJob(folder));
  const JournalsBeside journals(folder);
  std::unique_ptr<InMemoryJob> job;
  const Step figure{[&] { job = GeneratedJob(folder, &journals.Folder()); },
                    [&] { (void)RenameAll(*job); },  // checked below by its notices
                    [&] {
                      ExpectRenamed(job->Notices(), moves.size());
                      MoveAllBack(moves);
                      job.reset();
                    }};
  return Compare(figure, MoveAllFloor(moves), rounds);
}

// One target in ten taken before the run: each of those moves is refused and
// reported. Against a clean run of the same folder, so the ratio is what the
// refusals cost beyond their share. With copies, the taken target has its
// source's kind, size and time, as a spelling of the source itself would.
Comparison CompareRefusals(const FixtureFolder& folder, int rounds, bool copies) {
  const auto moves = PlannedMoves(*GeneratedJob(folder));
  std::vector<std::pair<std::string, std::string>> made;
  std::vector<std::pair<std::string, std::string>> taken;
  for (std::size_t i = 0; i < moves.size(); ++i) {
    if (i % 10 == 0) {
      taken.push_back(moves[i]);
    } else {
      made.push_back(moves[i]);
    }
  }
  const JournalsBeside journals(folder);
  std::unique_ptr<InMemoryJob> job;
  const Step figure{[&] {
                      job = GeneratedJob(folder, &journals.Folder());
                      for (const auto& [from, to] : taken) {
                        if (copies) {
                          TakePathWithCopyOf(to, from);
                        } else {
                          TakePath(to);
                        }
                      }
                    },
                    [&] { (void)RenameAll(*job); },  // checked below by its notices
                    [&] {
                      ExpectRenamedWithRefusals(job->Notices(), made.size(), taken.size());
                      MoveAllBack(made);
                      for (const auto& move : taken) FreePath(move.second);
                      job.reset();
                    }};
  const Step clean{[&] { job = GeneratedJob(folder, &journals.Folder()); },
                   [&] { (void)RenameAll(*job); },
                   [&] {
                     ExpectRenamed(job->Notices(), moves.size());
                     MoveAllBack(moves);
                     job.reset();
                   }};
  return Compare(figure, clean, rounds);
}

Comparison CompareRenameAllRefused(const FixtureFolder& folder, int rounds) {
  return CompareRefusals(folder, rounds, false);
}

Comparison CompareRenameAllRefusedCopies(const FixtureFolder& folder, int rounds) {
  return CompareRefusals(folder, rounds, true);
}

}  // namespace
}  // namespace vellicor::bench

int main(int argc, char** argv) {
  using namespace vellicor::bench;
  return RunFigures(
      "vellicor_job_bench", argc, argv,
      {{"add_job", CompareAdd},
       {"generate_list_job", CompareGenerateList},
       // The same over a folder of every format, a fifth of each.
       {"generate_list_mixed_job", CompareGenerateList, false, FolderFormats::kEvery},
       {"generate_list_rare_job", CompareGenerateListRare, false, FolderFormats::kRare},
       {"generate_list_parallel_job", CompareGenerateListParallel},
       {"rename_all_job", CompareRenameAll},
       {"rename_all_refused_job", CompareRenameAllRefused},
       {"rename_all_refused_copies_job", CompareRenameAllRefusedCopies}});
}
