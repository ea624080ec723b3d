// File systems a journal cannot be kept on, whatever their folder's modes say.
#pragma once

#include "rename/files/system_calls.h"

namespace vellicor {

// Whether the open folder lies on a file system that breaks a journal: fusefat (FAT through
// FUSE) answers a cut of a file (ftruncate) with success but keeps the bytes, so an undo cut
// short, which is resumed by cutting its journal back, could never be finished there.
bool CannotKeepJournals(SystemCalls& calls, int folder_fd);

}  // namespace vellicor
