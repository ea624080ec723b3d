// What a benchmark program measures: the folder sizes and the file systems.
#pragma once

#include <string>
#include <vector>

namespace vellicor::bench {

struct Place {
  std::string name;  // "disk", "tmpfs" or "cold", as the report names it
  std::string base;  // the folder the fixtures are written into; none for "cold"
  // The cold volume, mounted afresh before every timed step (bench/cold_volume.h).
  bool cold = false;
};

struct Options {
  std::vector<int> sizes = {1000, 10000, 100000};
  std::vector<Place> places;
  // Names of the figures to measure; empty: all.
  std::vector<std::string> only;

  bool Wants(const std::string& figure) const;
};

// Arguments: --sizes=1000,10000, --places=disk,tmpfs,cold and --only=<figure>,...; the folders
// come from VELLICOR_BENCH_DISK (default /var/tmp) and VELLICOR_BENCH_TMPFS (default /dev/shm).
Options ParseOptions(int argc, char** argv);

// The places that the targets are set on, and whose figures the summary gives:
// the warm one, and the cold one for the figures measured there.
inline constexpr const char* kTargetPlace = "tmpfs";
inline constexpr const char* kColdPlace = "cold";

}  // namespace vellicor::bench
