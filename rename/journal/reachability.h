// Whether undo can see what is at a path now. A file that cannot be reached (its folder gone,
// as when its disk is unmounted; access denied; an I/O error) is not a file that was given
// up: it is left for the next undo, as a file that could not go back is.
#pragma once

#include <optional>
#include <string>

#include "rename/files/system_calls.h"
#include "rename/journal/journal_format.h"

namespace vellicor {

// Nothing when the name in the folder held open can be looked at: something is there, or the
// folder is on the file system the entry's file was on and holds no such name. Otherwise the
// error that stops the look (ENOENT when the folder is now on another file system). A folder
// that cannot be opened is out of reach by the error of its opening.
std::optional<SystemError> WhyOutOfReach(SystemCalls& calls, int folder_fd, const std::string& name,
                                         const JournalEntry& entry);

}  // namespace vellicor
