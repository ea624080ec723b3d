#include "bench/figures.h"

#include <cstdio>
#include <exception>
#include <memory>

#include "bench/floors.h"
#include "bench/options.h"

namespace vellicor::bench {

int RunFigures(const char* program, int argc, char** argv, const std::vector<Figure>& figures) {
  try {
    const Options options = ParseOptions(argc, argv);
    Report report;
    for (const Place& place : options.places) {
      for (const int files : options.sizes) {
        const FixtureFolder folder(place.base, files);
        for (const Figure& figure : figures) {
          if (options.Wants(figure.name)) {
            report.Add(figure.name, place.name, files, figure.compare(folder, RoundsFor(files)));
          }
        }
      }
    }
    report.PrintSummary(kTargetPlace);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", program, error.what());
    return 1;
  }
  return 0;
}

Step AppendPathsFloor(const FixtureFolder& folder) {
  auto rows = std::make_shared<std::vector<std::string>>();
  return {[rows] { *rows = {}; },
          [rows, &folder] { *rows = AppendPaths(folder.Path(), folder.Names()); },
          [rows] { *rows = {}; }};
}

Step ReadHeadersFloor(const FixtureFolder& folder) {
  return {[] {}, [&folder] { ReadHeaders(folder.Paths()); }, [] {}};
}

Step MoveAllFloor(const std::vector<std::pair<std::string, std::string>>& moves) {
  return {[] {}, [&moves] { MoveAll(moves); }, [&moves] { MoveAllBack(moves); }};
}

}  // namespace vellicor::bench
