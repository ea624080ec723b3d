// How the move takes a path apart. The path itself is used exactly as given:
// these helpers only find the folder a name lies in.
#pragma once

#include <string>
#include <string_view>

namespace vellicor {

struct MovePath {
  std::string folder;  // "." for a bare name, "/" for a name at the root
  std::string name;    // what follows the last separator; empty for "dir/"
};

MovePath SplitMovePath(const std::string& path);

// The same parts as views into `path`, for taking many paths apart without copies.
struct MovePathView {
  std::string_view folder;
  std::string_view name;
};

MovePathView SplitMovePathView(std::string_view path);

// A control byte (1 to 31 or 127) would make a name that no file manager or
// shell shows faithfully; a module title must never create one.
bool HoldsControlByte(const std::string& name);

// A fresh hidden name for a temporary beside the target. Short and of fixed
// length, so it fits wherever the target's own name fits.
std::string HiddenTemporaryName();
bool IsHiddenTemporaryName(const std::string& name);

// The one hidden name that a move to the target name uses for a temporary
// beside it, a function of that name alone: whatever a move killed half-way
// leaves there is found again from the journal, which holds the target.
std::string TemporaryNameFor(const std::string& target_name);

}  // namespace vellicor
