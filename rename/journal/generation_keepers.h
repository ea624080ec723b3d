// Which file systems are asked for a file's inode generation when they keep no birth time.
#pragma once

#include <cstdint>

#include "rename/files/system_calls.h"

namespace vellicor {

// Whether the file system on `device` is one that keeps inode generations and may keep no
// birth time: the ext family (ext4 with 128-byte inodes) and xfs before its version 5. Not
// FUSE, where even the open to ask goes through the daemon (about 0.2 ms a file on exfat-fuse)
// for an answer that tells nothing, nor tmpfs, which has none. Read from the mount table once
// per thread and device.
bool KeepsInodeGenerations(SystemCalls& calls, std::uint64_t device);

}  // namespace vellicor
