#include "listing/folder_listing.h"

#include "listing/name_order.h"

namespace vellicor::listing {

std::vector<std::string> ListModuleFiles(const std::string& folder) {
  std::vector<std::string> names = ReadModuleFileNames(folder);
  SortNames(names);
  return names;
}

std::vector<std::string> ListSubfolders(const std::string& folder) {
  std::vector<std::string> names = ReadSubfolderNames(folder);
  SortNames(names);
  return names;
}

}  // namespace vellicor::listing
