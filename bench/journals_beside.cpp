/*
 * Makes a temporary folder in the parent of the given path and roots the journals inside it.
 */
#include "bench/journals_beside.h"

#include <filesystem>

#include "rename/files/system_calls.h"

namespace vellicor::bench {

// state_ is declared before journals_ and so is built first, as the journal path needs it.
JournalsBeside::JournalsBeside(const std::string& path)
    : state_(std::filesystem::path(path).parent_path().string()),
      journals_{RealSystemCalls(), state_ / "vellicor"} {}

}  // namespace vellicor::bench
