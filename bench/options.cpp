/*
 * Turns the command line and two environment variables into the sizes, places and figures to
 * measure. Lists are split at commas, and place names become folders only after the last argument
 * is read. Unknown arguments and unknown places throw std::invalid_argument.
 */
#include "bench/options.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace vellicor::bench {

namespace {

std::vector<std::string> SplitAtCommas(const std::string& text) {
  std::vector<std::string> parts;
  std::stringstream stream(text);
  for (std::string part; std::getline(stream, part, ',');) {
    // Empty parts are dropped, so "1000,,10000," gives two sizes.
    if (!part.empty()) parts.push_back(part);
  }
  return parts;
}

std::string FolderFromEnvironment(const char* variable, const char* fallback) {
  const char* value = std::getenv(variable);
  // A variable set to nothing counts as unset and gives the fallback.
  return value != nullptr && *value != '\0' ? value : fallback;
}

Place PlaceNamed(const std::string& name) {
  if (name == "disk") return {name, FolderFromEnvironment("VELLICOR_BENCH_DISK", "/var/tmp")};
  if (name == "tmpfs") return {name, FolderFromEnvironment("VELLICOR_BENCH_TMPFS", "/dev/shm")};
  if (name == kColdPlace) return {name, "", true};
  throw std::invalid_argument("unknown place " + name + " (disk, tmpfs or cold)");
}

}  // namespace

Options ParseOptions(int argc, char** argv) {
  Options options;
  std::vector<std::string> places = {"disk", "tmpfs", kColdPlace};
  for (int index = 1; index < argc; ++index) {
    const std::string argument = argv[index];
    // rfind with position 0 matches only at the start, so this is a prefix test; 8 below is the
    // length of "--sizes=".
    if (argument.rfind("--sizes=", 0) == 0) {
      // Given sizes replace the defaults instead of adding to them.
      options.sizes.clear();
      for (const std::string& size : SplitAtCommas(argument.substr(8))) {
        // std::stoi throws when a part does not begin with a number.
        options.sizes.push_back(std::stoi(size));
      }
    } else if (argument.rfind("--places=", 0) == 0) {
      places = SplitAtCommas(argument.substr(9));
    } else if (argument.rfind("--only=", 0) == 0) {
      options.only = SplitAtCommas(argument.substr(7));
    } else {
      throw std::invalid_argument("unknown argument " + argument);
    }
  }
  // Done after the loop, so a later --places replaces an earlier one or the defaults.
  for (const std::string& place : places) options.places.push_back(PlaceNamed(place));
  return options;
}

bool Options::Wants(const std::string& figure) const {
  return only.empty() || std::find(only.begin(), only.end(), figure) != only.end();
}

}  // namespace vellicor::bench
