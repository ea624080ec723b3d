// What a run of moves did, as data: the front ends make their texts and exit statuses from it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rename/base/result.h"
#include "rename/base/user_text.h"

namespace vellicor {

// A file that was not moved.
struct MoveFailure {
  std::string from;
  std::string to;
  // Why the move failed; nothing when it was not tried because the file at `from` is not the
  // file that was to be moved.
  std::optional<SystemError> system_error = std::nullopt;
  friend bool operator==(const MoveFailure&, const MoveFailure&) = default;
};

struct MoveReport {
  std::size_t moved = 0;
  std::vector<MoveFailure> failures;

  // The files of the failures whose move was tried: still there, so that the next undo tries
  // them again.
  std::size_t LeftBehind() const;
  // Rename All Files: the number of the journal that lets the run be undone, when there is one.
  std::optional<std::uint64_t> journal_number;
};

// The texts of a run that scripts read; the command line keeps them English where they go to
// a file or a pipe.
// "Error Converting <from> InTo <to>": the one text of a failed move.
UserText MoveFailureText(const MoveFailure& failure);
// "<n> Files Renamed.", the closing count of a run.
UserText RenamedCountText(std::size_t moved);
// "<n> Files Restored.", the closing count of an undo.
UserText RestoredCountText(std::size_t restored);
// Whether `text` is one of these three.
bool IsMoveReportText(const UserText& text);

// Why the move failed, in one sentence for the user: "A file or folder of that name exists."
UserText MoveFailureReason(const MoveFailure& failure);

}  // namespace vellicor
