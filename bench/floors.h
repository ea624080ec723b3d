// The floors: plain loops of the system calls that a figure cannot avoid,
// over the same files, with nothing of the program around them.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace vellicor::bench {

// open, one 64-byte pread at offset 0, close: what reading one title cannot avoid.
void ReadHeader(const std::string& path);

// open, preads of the whole file until its end, close: what reading a title through the
// module player, which needs the whole file, cannot avoid.
void ReadWholeFile(const std::string& path);

// ReadWholeFile for each path, one after the other.
void ReadWholeFiles(const std::vector<std::string>& paths);

// ReadHeader for each path, one after the other.
void ReadHeaders(const std::vector<std::string>& paths);

// ReadHeader for each path, spread over `threads` threads that take the paths
// in order as they become free.
void ReadHeadersParallel(const std::vector<std::string>& paths, int threads);

// renameat2 without replacing, for each (from, to) pair; throws on a failure,
// since a floor that skips work would flatter every ratio.
void MoveAll(const std::vector<std::pair<std::string, std::string>>& moves);

// Moves each pair back, the opposite way, to restore the folder.
void MoveAllBack(const std::vector<std::pair<std::string, std::string>>& moves);

// opendir, readdir, fstatat for each entry, keeping the regular files that
// end in ".it" in any case, then a byte-wise sort of the names.
std::vector<std::string> ListModules(const std::string& folder);

// The strings that Add appends, appended to a vector.
std::vector<std::string> AppendPaths(const std::string& folder,
                                     const std::vector<std::string>& names);

}  // namespace vellicor::bench
