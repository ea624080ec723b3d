// What a benchmark program measures: the folder sizes and the file systems.
#pragma once

#include <string>
#include <vector>

namespace vellicor::bench {

struct Place {
  std::string name;  // "disk" or "tmpfs", as the report names it
  std::string base;  // the folder the fixtures are written into
};

struct Options {
  std::vector<int> sizes = {1000, 10000, 100000};
  std::vector<Place> places;
  // Names of the figures to measure; empty: all.
  std::vector<std::string> only;

  bool Wants(const std::string& figure) const;
};

// Arguments: --sizes=1000,10000, --places=disk,tmpfs and --only=<figure>,...; the folders come from
// VELLICOR_BENCH_DISK (default /var/tmp) and VELLICOR_BENCH_TMPFS (default /dev/shm).
Options ParseOptions(int argc, char** argv);

// The place that the targets are set on, and whose figures the summary gives.
inline constexpr const char* kTargetPlace = "tmpfs";

}  // namespace vellicor::bench
