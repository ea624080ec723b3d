// A folder with its subfolders, as Add With Subfolders and `--list -r` take it: depth first,
// a folder's module files in the order of the module file list, then its subfolders in the
// order of the folder tree. A link to a folder is not followed, a folder reached twice (a
// bind mount: the same device and inode) is taken once, and a folder that cannot be read is
// named and passed over, so that the rest is still taken.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "rename/base/result.h"
#include "rename/base/row_store.h"
#include "rename/files/system_calls.h"

namespace vellicor::listing {

struct TreeFolder {
  std::string folder;  // as the folder tree gives it: no separator at the end but at the root
  // Its module files' names, in the module file list's order: these of TreeListing's names.
  std::size_t first_file = 0;
  std::size_t file_count = 0;
};

struct UnreadableFolder {
  std::string folder;
  SystemError error;
};

struct TreeListing {
  std::vector<TreeFolder> folders;           // in the order their files are added; empty ones too
  std::vector<UnreadableFolder> unreadable;  // in the order they were met, each once
  // Every folder's module file names, one after the other: a million names cost their bytes
  // and 16 each, and go back to the system as a whole once the listing is done with.
  RowStore file_names;

  std::size_t Files() const { return file_names.Size(); }
};

// How far a walk is, after each folder read; false stops it.
using WalkProgress = std::function<bool(std::size_t folders_read, std::size_t files_found)>;

// The walk was stopped by its progress.
struct WalkStopped {};

// The threads a walk reads folders on besides the calling one: the usable processors, at
// most 8 in all (more gain nothing on a tree of small folders).
int WalkReaders();

// `root` and everything below it, read through `calls`. A root that cannot be read is the
// first unreadable folder. Folders are read and sorted ahead on `readers` threads (0: all on
// the calling thread), so `calls` must be safe to use side by side; the listing, which folder
// of two with one identity is taken and the progress reports (on the calling thread) are the
// same whatever `readers` is.
Result<TreeListing, WalkStopped> ListTree(
    SystemCalls& calls, const std::string& root,
    const WalkProgress& progress = [](std::size_t, std::size_t) { return true; },
    int readers = WalkReaders());

}  // namespace vellicor::listing
