// Checks that a timed run did the whole job: a run that stops early or moves
// nothing would look fast and prove nothing.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "rename/job/job.h"

namespace vellicor::bench {

// The new names hold a new path for every source row.
void ExpectGeneratedAll(Job& job);

// The (source, new path) pairs of the rows whose paths differ.
std::vector<std::pair<std::string, std::string>> PlannedMoves(Job& job);

// The only notice is the closing one, counting `moves` renamed files: no
// move failed, and the run was journalled.
void ExpectRenamed(const std::vector<std::string>& notices, std::size_t moves);

// A notice for each of `refused` moves, then the closing one counting `moves`.
void ExpectRenamedWithRefusals(const std::vector<std::string>& notices, std::size_t moves,
                               std::size_t refused);

// Puts a small file of its own under the path, so that a move there is refused; and removes it.
void TakePath(const std::string& path);
void FreePath(const std::string& path);

// Puts a copy of the file under the path, its content, mode and times kept (as `cp -p`, a
// restored backup or the same module kept twice make it), so that a move there is refused.
void TakePathWithCopyOf(const std::string& path, const std::string& original);

}  // namespace vellicor::bench
