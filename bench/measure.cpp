/*
 * Times steps by wall clock and reduces the timings to a minimum, a median and a ratio of medians.
 * Compare collects one timing per side and round through Time, and Report prints the result at
 * once and again in the summary.
 */
#include "bench/measure.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace vellicor::bench {

namespace {

double TimeMs(const std::function<void()>& run) {
  const auto start = std::chrono::steady_clock::now();
  run();
  const auto end = std::chrono::steady_clock::now();
  return std::chrono::duration<double, std::milli>(end - start).count();
}

}  // namespace

// Only run lies between the clock readings. If it throws, restore is skipped and the exception
// goes to the caller.
double Time(const Step& step) {
  step.prepare();
  const double ms = TimeMs(step.run);
  step.restore();
  return ms;
}

// Needs at least one timing, as do Median and Ratio.
double Timings::Min() const { return *std::min_element(ms.begin(), ms.end()); }

double Timings::Median() const {
  std::vector<double> sorted = ms;
  std::sort(sorted.begin(), sorted.end());
  const std::size_t mid = sorted.size() / 2;
  // An odd count takes the middle value; an even one averages the two around it, so 1, 2, 4, 9
  // gives (2 + 4) / 2 = 3.
  return sorted.size() % 2 == 1 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
}

double Comparison::Ratio() const { return figure.Median() / floor.Median(); }

Comparison Compare(const Step& figure, const Step& floor, int rounds) {
  // The warm-up timings are dropped, so first-use costs stay out of the medians.
  Time(figure);
  Time(floor);
  Comparison result;
  for (int round = 0; round < rounds; ++round) {
    if (round % 2 == 0) {
      result.figure.ms.push_back(Time(figure));
      result.floor.ms.push_back(Time(floor));
    } else {
      result.floor.ms.push_back(Time(floor));
      result.figure.ms.push_back(Time(figure));
    }
  }
  return result;
}

int RoundsFor(int files) {
  // 1000 files still get 21 rounds and 1001 get 11. The counts are odd, so each median is a time
  // really measured.
  if (files <= 1000) return 21;
  if (files <= 10000) return 11;
  return 7;
}

void Report::Add(const std::string& name, const std::string& file_system, int files,
                 const Comparison& comparison) {
  std::printf(
      "%-26s %-6s files=%-7d ms min=%9.3f median=%9.3f  floor min=%9.3f median=%9.3f  "
      "ratio=%.2f  (%zu rounds)\n",
      name.c_str(), file_system.c_str(), files, comparison.figure.Min(), comparison.figure.Median(),
      comparison.floor.Min(), comparison.floor.Median(), comparison.Ratio(),
      comparison.figure.ms.size());
  // Flushed so that a line shows during a long run even when the output is a pipe.
  std::fflush(stdout);
  lines_.push_back({name, file_system, files, comparison});
}

void Report::PrintSummary(const std::string& file_system) const {
  for (const Line& line : lines_) {
    if (line.file_system != file_system) continue;
    std::printf("bench %s files=%d ms=%.3f floor_ms=%.3f ratio=%.2f\n", line.name.c_str(),
                line.files, line.comparison.figure.Median(), line.comparison.floor.Median(),
                line.comparison.Ratio());
  }
  std::fflush(stdout);
}

}  // namespace vellicor::bench
