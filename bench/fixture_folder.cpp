#include "bench/fixture_folder.h"

#include <cstdio>

#include "tools/module_fixture.h"

namespace vellicor::bench {

std::string TitleOf(int index, int files) {
  const int shared = files / 4;
  if (shared > 0 && index < files / 2) return "Shared Song " + std::to_string(index % shared);
  return "Unique Song " + std::to_string(index);
}

FixtureFolder::FixtureFolder(const std::string& base, int files, std::function<void()> drop_cache)
    : folder_(base), drop_cache_(std::move(drop_cache)) {
  names_.reserve(static_cast<std::size_t>(files));
  paths_.reserve(static_cast<std::size_t>(files));
  for (int index = 0; index < files; ++index) {
    char name[32];
    std::snprintf(name, sizeof name, "tune%06d.it", index);
    names_.emplace_back(name);
    paths_.push_back(folder_ / name);
    fixtures::WriteModule(paths_.back(), TitleOf(index, files));
  }
}

}  // namespace vellicor::bench
