// Timing of one figure against its floor: both run in the same process, one
// after the other in every round, so that a noisy neighbour slows both alike.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vellicor::bench {

// One timed step with its untimed preparation and clean-up.
struct Step {
  std::function<void()> prepare = [] {};
  std::function<void()> run;
  std::function<void()> restore = [] {};
};

struct Timings {
  std::vector<double> ms;
  double Min() const;
  double Median() const;
};

struct Comparison {
  Timings figure;
  Timings floor;
  double Ratio() const;
};

// Prepares, times the run, restores; the run's milliseconds.
double Time(const Step& step);

// One warm-up round, then `rounds` timed rounds; the order of figure and
// floor alternates from round to round.
Comparison Compare(const Step& figure, const Step& floor, int rounds);

// Rounds for a size: more for small folders, where one round is short.
int RoundsFor(int files);

// Prints one human-readable line at once and keeps the figure for the
// summary that a script reads.
class Report {
 public:
  void Add(const std::string& name, const std::string& file_system, int files,
           const Comparison& comparison);
  // The summary: `bench <name> files=<n> ...` lines, one per figure on `file_system`.
  void PrintSummary(const std::string& file_system) const;

 private:
  struct Line {
    std::string name;
    std::string file_system;
    int files;
    Comparison comparison;
  };
  std::vector<Line> lines_;
};

}  // namespace vellicor::bench
