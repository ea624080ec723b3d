// What a file manager drops onto the window: a list of URIs, as bytes, and the module files
// that Add takes from them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vellicor {
class SystemCalls;
}  // namespace vellicor

namespace vellicor::ui {

// The local paths of a "text/uri-list": each file: URI of this machine, its escapes decoded
// into the bytes they stand for. Comments, other schemes and other hosts are passed over.
std::vector<std::string> LocalPathsOfUriList(std::string_view uri_list);

// The module files the paths stand for, in the order dropped: a folder as Add would take it
// (its module files in the module file list's order), a module file as it is, anything else
// not at all; a folder is read through `calls`. Throws FileReadError for a folder that cannot
// be read.
std::vector<std::string> DroppedModulePaths(SystemCalls& calls,
                                            const std::vector<std::string>& paths);

}  // namespace vellicor::ui
