/*
 * Turns the results of a run of moves into texts for the user and counts the failures that had a
 * system error. The presence of that error decides twice: it makes a failure count as left behind,
 * and it selects between the fixed sentence for a file that was not tried and one chosen by error
 * number.
 */
#include "rename/files/move_report.h"

#include <algorithm>
#include <cerrno>
#include <string_view>

#include "rename/base/system_words.h"

namespace vellicor {

std::size_t MoveReport::LeftBehind() const {
  return static_cast<std::size_t>(
      std::count_if(failures.begin(), failures.end(),
                    [](const MoveFailure& failure) { return failure.system_error.has_value(); }));
}

UserText MoveFailureText(const MoveFailure& failure) {
  return UserText("Notice", "Error Converting %1 InTo %2").With(failure.from).With(failure.to);
}

UserText RenamedCountText(std::size_t moved) {
  return CountedUserText("Notice", "%n Files Renamed.").Of(static_cast<int>(moved));
}

UserText RestoredCountText(std::size_t restored) {
  return CountedUserText("Notice", "%n Files Restored.").Of(static_cast<int>(restored));
}

bool IsMoveReportText(const UserText& text) {
  const std::string_view pattern = text.Pattern();
  // Patterns are compared, not finished texts, so a report matches whatever names or count it
  // carries. The empty failure and the zeros serve only to get at the patterns.
  return pattern == MoveFailureText({}).Pattern() || pattern == RenamedCountText(0).Pattern() ||
         pattern == RestoredCountText(0).Pattern();
}

UserText MoveFailureReason(const MoveFailure& failure) {
  // This has to come before the switch, which reads the error without a further check.
  if (!failure.system_error)
    return UserText("Notice", "It is no longer the file that was renamed.");
  switch (failure.system_error->number) {
    case EEXIST:
    // A folder renamed over a placeholder folder gets this when something was put into the
    // placeholder meanwhile.
    case ENOTEMPTY: return UserText("Notice", "A file or folder of that name exists.");
    case EISDIR: return UserText("Notice", "A folder of that name exists.");
    case ENOENT:
      // ENOENT does not tell which of the two is missing, so the sentence names both.
      return UserText("Notice", "The file, or the folder it is to go into, does not exist.");
    case ENOTDIR: return UserText("Notice", "A part of the new path is not a folder.");
    case EACCES:
    case EPERM:
      return UserText("Notice", "Permission denied: the file or its folder may not be changed.");
    case EROFS: return UserText("Notice", "The file system is read-only.");
    case ENAMETOOLONG: return UserText("Notice", "The new name is too long.");
    // The move refuses control bytes with EINVAL, and so do file systems for the
    // characters they cannot store.
    case EINVAL:
    case EILSEQ: return UserText("Notice", "The new name is not valid there.");
    case ENOSPC: return UserText("Notice", "The disk is full.");
    case EDQUOT: return UserText("Notice", "The disk quota is used up.");
    case EBUSY:
    case ETXTBSY: return UserText("Notice", "The file or folder is in use.");
    case ELOOP: return UserText("Notice", "The path has too many symbolic links.");
    // Any other number falls through to the system's own words below.
    default: break;
  }
  //: The system's own words for why a file could not be renamed, and a full stop.
  return UserText("Notice", "%1.").With(SystemWords(*failure.system_error));
}

}  // namespace vellicor
