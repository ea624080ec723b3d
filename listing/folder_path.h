// Folder paths as the panel keeps them: byte strings, absolute, "/" at the root and no
// separator at the end anywhere else.
#pragma once

#include <string>
#include <vector>

#include "rename/base/result.h"

namespace vellicor::listing {

// The process's current folder as bytes; ENOENT when it was removed.
Result<std::string, SystemError> CurrentFolder();

// The same, or "/" when the system cannot tell it.
std::string ProcessFolder();

// Makes `folder` the process's current folder.
Status EnterFolder(const std::string& folder);

// `folder` made absolute against `base` and tidied without touching the disk: empty and "."
// parts dropped, ".." taking away the part before it, as a shell's cd does.
std::string NormalizeFolder(const std::string& folder, const std::string& base);

// The folder names on the way from the root down to `folder`, the last one included.
std::vector<std::string> FolderParts(const std::string& folder);

// `name` inside `folder`; at the root only one separator.
std::string JoinFolder(const std::string& folder, const std::string& name);

// Whether `folder` is `root` or lies somewhere below it, part by part.
bool LiesUnder(const std::string& folder, const std::string& root);

}  // namespace vellicor::listing
