// Add, Generate List and Rename All Files through the in-memory job, each
// against its floor, on each file system and folder size.
#include <cstdio>
#include <exception>
#include <memory>

#include "bench/fixture_folder.h"
#include "bench/floors.h"
#include "bench/job_checks.h"
#include "bench/measure.h"
#include "bench/options.h"
#include "rename/in_memory_job.h"
#include "rename/posix_file_services.h"

namespace vellicor::bench {
namespace {

std::unique_ptr<InMemoryJob> JobShowing(const FixtureFolder& folder) {
  auto job = std::make_unique<InMemoryJob>(SystemFileServices());
  job->ShowFolder(folder.Path(), folder.Names());
  return job;
}

std::unique_ptr<InMemoryJob> GeneratedJob(const FixtureFolder& folder) {
  auto job = JobShowing(folder);
  Button1Click(*job);
  Button4Click(*job);
  ExpectGeneratedAll(*job);
  return job;
}

Comparison CompareAdd(const FixtureFolder& folder, int rounds) {
  std::unique_ptr<InMemoryJob> job;
  std::vector<std::string> rows;
  const Step figure{[&] { job = JobShowing(folder); }, [&] { Button1Click(*job); },
                    [&] { job.reset(); }};
  const Step floor{[&] { rows = {}; }, [&] { rows = AppendPaths(folder.Path(), folder.Names()); },
                   [&] { rows = {}; }};
  return Compare(figure, floor, rounds);
}

Comparison CompareGenerateList(const FixtureFolder& folder, int rounds) {
  std::unique_ptr<InMemoryJob> job;
  const Step figure{[&] {
                      job = JobShowing(folder);
                      Button1Click(*job);
                    },
                    [&] { Button4Click(*job); },
                    [&] {
                      ExpectGeneratedAll(*job);
                      job.reset();
                    }};
  const Step floor{[] {}, [&] { ReadHeaders(folder.Paths()); }, [] {}};
  return Compare(figure, floor, rounds);
}

Comparison CompareRenameAll(const FixtureFolder& folder, int rounds) {
  const auto moves = PlannedMoves(*GeneratedJob(folder));
  std::unique_ptr<InMemoryJob> job;
  const Step figure{[&] { job = GeneratedJob(folder); }, [&] { Button6Click(*job); },
                    [&] {
                      ExpectRenamed(job->Notices().empty() ? "" : job->Notices().back(),
                                    moves.size());
                      MoveAllBack(moves);
                      job.reset();
                    }};
  const Step floor{[] {}, [&] { MoveAll(moves); }, [&] { MoveAllBack(moves); }};
  return Compare(figure, floor, rounds);
}

}  // namespace
}  // namespace vellicor::bench

int main(int argc, char** argv) {
  using namespace vellicor::bench;
  try {
    const Options options = ParseOptions(argc, argv);
    Report report;
    for (const Place& place : options.places) {
      for (const int files : options.sizes) {
        const FixtureFolder folder(place.base, files);
        const int rounds = RoundsFor(files);
        if (options.Wants("add_job")) {
          report.Add("add_job", place.name, files, CompareAdd(folder, rounds));
        }
        if (options.Wants("generate_list_job")) {
          report.Add("generate_list_job", place.name, files, CompareGenerateList(folder, rounds));
        }
        if (options.Wants("rename_all_job")) {
          report.Add("rename_all_job", place.name, files, CompareRenameAll(folder, rounds));
        }
      }
    }
    report.PrintSummary(kTargetPlace);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "vellicor_job_bench: %s\n", error.what());
    return 1;
  }
  return 0;
}
