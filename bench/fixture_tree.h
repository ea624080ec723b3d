// A tree of module files as a collection holds them: one folder per artist with the same
// number of files in each, written by the fixture writer and removed afterwards. Titles as
// in FixtureFolder, over the whole tree, so that clashes span folders. Holds no list of its
// files, so that a process measuring its own memory is not weighed down by it.
#pragma once

#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace vellicor::bench {

class FixtureTree {
 public:
  FixtureTree(const std::string& base, int folders, int files_per_folder);

  const std::string& Root() const { return root_.Path(); }
  int Files() const { return folders_ * files_per_folder_; }
  int Folders() const { return folders_; }
  // The folder's path, "<root>/artistNNNNN", in the order a walk takes them.
  std::string FolderPath(int folder) const;
  // The file's name inside its folder.
  static std::string FileName(int folder, int file, int files_per_folder);
  // Every file's path, in the order a walk takes them.
  std::vector<std::string> Paths() const;

 private:
  testing::TempFolder root_;
  int folders_;
  int files_per_folder_;
};

}  // namespace vellicor::bench
