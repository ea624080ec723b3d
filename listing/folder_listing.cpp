/*
 * Reads a folder's module files or subfolders and sorts the names in place before handing them on;
 * a failed read passes through with its error.
 */
#include "listing/folder_listing.h"

#include "listing/name_order.h"

namespace vellicor::listing {

namespace {

Result<Names, SystemError> Sorted(Result<Names, SystemError> names) {
  if (names) SortNames(names.value());
  return names;
}

}  // namespace

Result<Names, SystemError> ListModuleFiles(SystemCalls& calls, const std::string& folder) {
  return Sorted(ReadModuleFileNames(calls, folder));
}

Result<Names, SystemError> ListSubfolders(SystemCalls& calls, const std::string& folder) {
  return Sorted(ReadSubfolderNames(calls, folder));
}

}  // namespace vellicor::listing
