/*
 * Writes a tree of numbered folders and module files under a temporary root. Names and titles are
 * computed from the folder and file numbers, so Paths can rebuild the list on demand with the same
 * helpers that the constructor used.
 */
#include "bench/fixture_tree.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "bench/fixture_folder.h"
#include "tools/module_fixture.h"

namespace vellicor::bench {

FixtureTree::FixtureTree(const std::string& base, int folders, int files_per_folder)
    : root_(base), folders_(folders), files_per_folder_(files_per_folder) {
  const int files = Files();
  for (int folder = 0; folder < folders; ++folder) {
    const std::string path = FolderPath(folder);
    if (::mkdir(path.c_str(), 0755) != 0) {
      throw std::system_error(errno, std::generic_category(), "mkdir " + path);
    }
    for (int file = 0; file < files_per_folder; ++file) {
      // Counts through the whole tree, so titles repeat across folders: with 4 folders of 2 files,
      // files 0 to 3 get the shared titles 0, 1, 0, 1, and folders 0 and 1 clash.
      const int index = folder * files_per_folder + file;
      fixtures::WriteModule(path + "/" + FileName(folder, file, files_per_folder),
                            TitleOf(index, files));
    }
  }
}

std::string FixtureTree::FolderPath(int folder) const {
  char name[32];
  std::snprintf(name, sizeof name, "/artist%05d", folder);
  return root_.Path() + name;
}

std::string FixtureTree::FileName(int folder, int file, int files_per_folder) {
  char name[32];
  // Padded with zeros so that byte order is number order. With 100 files per folder, file 3 of
  // folder 2 is tune0000203.it.
  std::snprintf(name, sizeof name, "tune%07d.it", folder * files_per_folder + file);
  return name;
}

std::vector<std::string> FixtureTree::Paths() const {
  std::vector<std::string> paths;
  paths.reserve(static_cast<std::size_t>(Files()));
  for (int folder = 0; folder < folders_; ++folder) {
    const std::string path = FolderPath(folder) + "/";
    for (int file = 0; file < files_per_folder_; ++file) {
      paths.push_back(path + FileName(folder, file, files_per_folder_));
    }
  }
  return paths;
}

}  // namespace vellicor::bench
