// What every benchmark program of figures against floors shares: the places
// and sizes of the options, a fixture folder for each, the report, and the
// floors that more than one figure is measured against.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "bench/fixture_folder.h"
#include "bench/measure.h"

namespace vellicor::bench {

struct Figure {
  std::string name;  // as the report names it
  std::function<Comparison(const FixtureFolder& folder, int rounds)> compare;
  // Measured on the cold volume only, whose cache the folder drops before
  // every timed step; the others on the warm places only.
  bool cold = false;
  // The modules of the folder it is measured on.
  FolderFormats formats = FolderFormats::kIt;
};

// Measures each figure the options want on every place and size, then prints
// the summary. Returns the program's exit code; a failure is told under the
// program's name.
int RunFigures(const char* program, int argc, char** argv, const std::vector<Figure>& figures);

// The floor of Add: the strings it appends, appended to a vector.
Step AppendPathsFloor(const FixtureFolder& folder);

// The floor of Generate List: each header read with open, pread and close.
Step ReadHeadersFloor(const FixtureFolder& folder);

// The floor of Generate List over formats that only the module player reads: each whole
// file, one by one.
Step ReadWholeFilesFloor(const FixtureFolder& folder);

// The floor of Generate List reading ahead: the same reads spread over the
// number of threads, of kFloorThreads, that was fastest on this folder in a
// search of `search_rounds` rounds each. `prepare` runs before every timed
// read, in the search too.
inline constexpr int kFloorThreads[] = {1, 4, 16, 64};
Step ParallelReadHeadersFloor(
    const FixtureFolder& folder, int search_rounds, const std::function<void()>& prepare = [] {});

// The floor of Rename All Files: the moves, then the moves back, untimed.
Step MoveAllFloor(const std::vector<std::pair<std::string, std::string>>& moves);

}  // namespace vellicor::bench
