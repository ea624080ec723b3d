/*
 * Runs a table of benchmark figures over the chosen places, fixture formats and folder sizes, and
 * builds the floors they are compared with. RunFigures writes one fixture folder per combination
 * that has a figure to measure, and hands it to each figure's compare function, whose result goes
 * into the report. The floor functions return Steps: what to prepare, what to time, and what to
 * restore. Those Steps refer to the caller's folder or moves, which must outlive them.
 */
#include "bench/figures.h"

#include <cstdio>
#include <exception>
#include <memory>
#include <thread>

#include "bench/cold_volume.h"
#include "bench/floors.h"
#include "bench/options.h"
#include "rename/base/processors.h"

namespace vellicor::bench {

int RunFigures(const char* program, int argc, char** argv, const std::vector<Figure>& figures) {
  try {
    const Options options = ParseOptions(argc, argv);
    std::printf("%s: %d cores usable (%u online)\n", program, UsableProcessors(),
                std::thread::hardware_concurrency());
    Report report;
    for (const Place& place : options.places) {
      std::vector<const Figure*> here;
      for (const Figure& figure : figures) {
        if (figure.cold == place.cold && options.Wants(figure.name)) here.push_back(&figure);
      }
      // Leaving here keeps a cold volume from being mounted when no wanted figure needs it.
      if (here.empty()) continue;
      std::string base = place.base;
      // Declared before the fixture folder, so it is destroyed after it: the files are removed
      // while the volume is still mounted.
      std::unique_ptr<ColdVolume> volume;
      if (place.cold) {
        std::string why_not;
        volume = ColdVolume::FromEnvironment(why_not);
        // A missing cold volume is no failure: its figures are listed as skipped and the exit code
        // stays 0.
        if (volume == nullptr) {
          for (const Figure* figure : here) {
            std::printf("%s skipped: %s\n", figure->name.c_str(), why_not.c_str());
          }
          continue;
        }
        base = volume->MountPoint();
      }
      for (const int files : options.sizes) {
        for (const FolderFormats formats :
             {FolderFormats::kIt, FolderFormats::kEvery, FolderFormats::kRare}) {
          std::vector<const Figure*> on_these;
          for (const Figure* figure : here) {
            if (figure->formats == formats) on_these.push_back(figure);
          }
          if (on_these.empty()) continue;
          // Scoped to this pass, so one folder is removed before the next is written. The callback
          // is left empty on a warm place, where DropCache then does nothing.
          const FixtureFolder folder(base, files,
                                     volume
                                         ? std::function<void()>([&volume] { volume->Remount(); })
                                         : std::function<void()>(),
                                     formats);
          for (const Figure* figure : on_these) {
            report.Add(figure->name, place.name, files, figure->compare(folder, RoundsFor(files)));
          }
        }
      }
    }
    report.PrintSummary(kTargetPlace);
    report.PrintSummary(kColdPlace);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", program, error.what());
    return 1;
  }
  return 0;
}

Step AppendPathsFloor(const FixtureFolder& folder) {
  // Shared by the three functions, which outlive this call. Emptying it outside the timed one
  // keeps the destruction of a round's strings out of the figure.
  auto rows = std::make_shared<std::vector<std::string>>();
  return {[rows] { *rows = {}; },
          [rows, &folder] { *rows = AppendPaths(folder.Path(), folder.Names()); },
          [rows] { *rows = {}; }};
}

Step ReadHeadersFloor(const FixtureFolder& folder) {
  return {[] {}, [&folder] { ReadHeaders(folder.Paths()); }, [] {}};
}

Step ReadWholeFilesFloor(const FixtureFolder& folder) {
  return {[] {}, [&folder] { ReadWholeFiles(folder.Paths()); }, [] {}};
}

Step ParallelReadHeadersFloor(const FixtureFolder& folder, int search_rounds,
                              const std::function<void()>& prepare) {
  int best_threads = 0;
  double best_ms = 0;
  std::printf("parallel floor files=%-7zu", folder.Paths().size());
  for (const int threads : kFloorThreads) {
    const Step step{prepare, [&folder, threads] { ReadHeadersParallel(folder.Paths(), threads); }};
    Timings timings;
    for (int round = 0; round < search_rounds; ++round) timings.ms.push_back(Time(step));
    std::printf(" %d threads %.1f ms", threads, timings.Median());
    // Zero threads means nothing has been tried yet. A tie keeps the smaller number: medians of
    // 80, 30, 25 and 25 ms for 1, 4, 16 and 64 threads choose 16.
    if (best_threads == 0 || timings.Median() < best_ms) {
      best_threads = threads;
      best_ms = timings.Median();
    }
  }
  std::printf(", floor with %d\n", best_threads);
  // Shows the line before the comparison starts, even when the output goes to a pipe.
  std::fflush(stdout);
  return {prepare, [&folder, best_threads] { ReadHeadersParallel(folder.Paths(), best_threads); }};
}

Step MoveAllFloor(const std::vector<std::pair<std::string, std::string>>& moves) {
  // Moving back after each round gives the next one the same folder to start from.
  return {[] {}, [&moves] { MoveAll(moves); }, [&moves] { MoveAllBack(moves); }};
}

}  // namespace vellicor::bench
