// What a run of moves did, as data: the front ends make their texts and exit statuses from it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace vellicor {

// A file that was not moved.
struct MoveFailure {
  std::string from;
  std::string to;
  // The error number of the failed move; 0 when the move was not tried because the file at
  // `from` is not the file that was to be moved.
  int system_error = 0;
  friend bool operator==(const MoveFailure&, const MoveFailure&) = default;
};

struct MoveReport {
  std::size_t moved = 0;
  std::vector<MoveFailure> failures;
};

// "Error Converting <from> InTo <to>": the one text of a failed move, which scripts read.
std::string MoveFailureText(const MoveFailure& failure);

// Why the move failed, in one sentence for the user: "A file or folder of that name exists."
std::string MoveFailureReason(const MoveFailure& failure);

}  // namespace vellicor
