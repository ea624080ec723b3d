#include "bench/fixture_folder.h"

#include <cstdio>

#include "tools/format_fixtures.h"
#include "tools/module_fixture.h"
#include "tools/rare_format_fixtures.h"

namespace vellicor::bench {

std::string TitleOf(int index, int files) {
  const int shared = files / 4;
  if (shared > 0 && index < files / 2) return "Shared Song " + std::to_string(index % shared);
  return "Unique Song " + std::to_string(index);
}

namespace {

struct FormatFile {
  const char* extension;
  std::string (*bytes)(std::string_view title);
};

// In turn. The files that share a title lie a quarter of the folder apart, a
// multiple of five for the sizes measured, so they are of one format and clash.
constexpr FormatFile kEveryFormat[] = {
    {"it", [](std::string_view title) { return fixtures::ModuleBytes(title); }},
    {"xm", [](std::string_view title) { return fixtures::XmBytes(title); }},
    {"s3m", [](std::string_view title) { return fixtures::S3mBytes(title); }},
    {"mod", [](std::string_view title) { return fixtures::ModBytes(title); }},
    {"mptm", [](std::string_view title) { return fixtures::MptmBytes(title); }},
};

// Four kinds, so the files that share a title are again of one format.
constexpr FormatFile kRareFormats[] = {
    {"mtm", [](std::string_view title) { return fixtures::MtmBytes(title); }},
    {"669", [](std::string_view title) { return fixtures::Composer669Bytes(title); }},
    {"stm", [](std::string_view title) { return fixtures::StmBytes(title); }},
    {"ult", [](std::string_view title) { return fixtures::UltBytes(title); }},
};

}  // namespace

FixtureFolder::FixtureFolder(const std::string& base, int files, std::function<void()> drop_cache,
                             FolderFormats formats)
    : folder_(base), drop_cache_(std::move(drop_cache)) {
  names_.reserve(static_cast<std::size_t>(files));
  paths_.reserve(static_cast<std::size_t>(files));
  const FormatFile* kinds = formats == FolderFormats::kRare ? kRareFormats : kEveryFormat;
  const std::size_t kind_count = formats == FolderFormats::kEvery  ? std::size(kEveryFormat)
                                 : formats == FolderFormats::kRare ? std::size(kRareFormats)
                                                                   : 1;
  for (int index = 0; index < files; ++index) {
    const FormatFile& format = kinds[static_cast<std::size_t>(index) % kind_count];
    char name[32];
    std::snprintf(name, sizeof name, "tune%06d.%s", index, format.extension);
    names_.emplace_back(name);
    paths_.push_back(folder_ / name);
    fixtures::WriteBytes(paths_.back(), format.bytes(TitleOf(index, files)));
  }
}

}  // namespace vellicor::bench
