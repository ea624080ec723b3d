/*
 * Matches the device number of an open folder against the mounts the kernel lists for this process
 * and takes the file system's type from the first one that carries it; whatever cannot be found
 * out counts as no obstacle to a journal.
 */
#include "rename/journal/journal_places.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <fstream>
#include <sstream>
#include <string>

namespace vellicor {

bool CannotKeepJournals(SystemCalls& calls, int folder_fd) {
  struct stat folder {};
  if (calls.Fstat(folder_fd, &folder) != 0) return false;
  const std::string device =
      std::to_string(major(folder.st_dev)) + ":" + std::to_string(minor(folder.st_dev));
  // Each mount: "id parent major:minor root point options ... - type source options".
  std::ifstream mounts("/proc/self/mountinfo");
  std::string line;
  while (std::getline(mounts, line)) {
    std::istringstream fields(line);
    std::string id;
    std::string parent;
    std::string numbers;
    fields >> id >> parent >> numbers;
    if (numbers != device) continue;
    // The fields before the separator vary in number, so it is searched for.
    const auto separator = line.find(" - ");
    if (separator == std::string::npos) return false;
    std::istringstream rest(line.substr(separator + 3));
    std::string type;
    rest >> type;
    return type == "fuse.fusefat";
  }
  return false;
}

}  // namespace vellicor
