// A folder of module files written by the fixture writer, removed afterwards.
// Half the files share their song title with one other file of the same
// format, far apart in the listing, so that Generate List numbers clashes over
// the whole run.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace vellicor::bench {

enum class FolderFormats {
  kIt,     // Impulse Tracker modules only
  kEvery,  // IT, XM, S3M, MOD and MPTM modules in turn, a fifth of each
  kRare,   // MTM, 669, STM and ULT modules in turn, which only the module player reads
};

class FixtureFolder {
 public:
  // base: the folder to create it in, which decides the file system.
  // drop_cache: makes the system forget what it has cached of that file
  // system, where it can.
  FixtureFolder(const std::string& base, int files, std::function<void()> drop_cache = {},
                FolderFormats formats = FolderFormats::kIt);

  const std::string& Path() const { return folder_.Path(); }
  // The file names in byte order, as a plain listing gives them.
  const std::vector<std::string>& Names() const { return names_; }
  // The full paths, as Add builds them.
  const std::vector<std::string>& Paths() const { return paths_; }
  // As if the folder had not been touched since the machine started; nothing
  // on a warm place.
  void DropCache() const {
    if (drop_cache_) drop_cache_();
  }

 private:
  testing::TempFolder folder_;
  std::vector<std::string> names_;
  std::vector<std::string> paths_;
  std::function<void()> drop_cache_;
};

// The song title of file `index` of `files`.
std::string TitleOf(int index, int files);

}  // namespace vellicor::bench
