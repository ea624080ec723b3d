/*
 * Turns the text of a drop into the module files to add, in two steps. LocalPathsOfUriList cuts
 * the list into lines and keeps the decoded paths of local file URIs. DroppedModulePaths then
 * looks at what each path is and expands folders, one level deep, into their module files. Paths
 * stay bytes throughout, so names that are not valid UTF-8 survive.
 */
#include "ui/dropped_paths.h"

#include "listing/folder_listing.h"
#include "listing/folder_path.h"
#include "rename/base/hex_digits.h"
#include "rename/base/row_list.h"
#include "rename/files/system_calls.h"
#include "ui/folder_panel/folder_read_error.h"

namespace vellicor::ui {

namespace {

// Percent escapes decoded; an escape that is not one stays as it is.
std::string Unescaped(std::string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // An escape needs two more characters, so a "%" or "%4" at the end is copied as it stands.
    if (text[i] == '%' && i + 2 < text.size()) {
      const auto high = HexValue(text[i + 1]);
      const auto low = HexValue(text[i + 2]);
      if (high && low) {
        // For "%C3" this is 12 * 16 + 3 = 195, the byte 0xC3.
        bytes.push_back(static_cast<char>(*high * 16 + *low));
        i += 2;
        continue;
      }
    }
    bytes.push_back(text[i]);
  }
  return bytes;
}

// The path of one URI line, or empty when it names nothing on this machine.
std::string LocalPath(std::string_view uri) {
  constexpr std::string_view kScheme = "file://";
  if (uri.size() < kScheme.size()) return {};
  for (std::size_t i = 0; i < kScheme.size(); ++i) {
    const char c = uri[i];
    const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    if (lower != kScheme[i]) return {};
  }
  uri.remove_prefix(kScheme.size());
  const std::size_t path_start = uri.find('/');
  if (path_start == std::string_view::npos) return {};
  const std::string_view host = uri.substr(0, path_start);
  if (!host.empty() && host != "localhost") return {};
  // Decoded only after the host is split off, so an escaped slash cannot end the host. The path
  // keeps its leading slash.
  return Unescaped(uri.substr(path_start));
}

}  // namespace

std::vector<std::string> LocalPathsOfUriList(std::string_view uri_list) {
  std::vector<std::string> paths;
  while (!uri_list.empty()) {
    const std::size_t end = uri_list.find('\n');
    std::string_view line = uri_list.substr(0, end);
    // The last line may lack a line break; then the whole rest is taken and the loop ends.
    uri_list.remove_prefix(end == std::string_view::npos ? uri_list.size() : end + 1);
    // Lines of a URI list end in CR LF, and the CR would otherwise become part of the file name.
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    std::string path = LocalPath(line);
    if (!path.empty()) paths.push_back(std::move(path));
  }
  return paths;
}

std::vector<std::string> DroppedModulePaths(SystemCalls& calls,
                                            const std::vector<std::string>& paths) {
  std::vector<std::string> modules;
  for (const std::string& path : paths) {
    switch (listing::KindOfPath(path)) {
      case listing::PathKind::kFolder: {
        // The folder text as the folder panel writes it, joined as Add joins it.
        const std::string folder = listing::NormalizeFolder(path, "/");
        const auto names = listing::ListModuleFiles(calls, folder);
        // One unreadable folder ends the whole call, so the caller gets none of the paths gathered
        // so far.
        if (!names) throw FolderReadError(names.error(), folder);
        for (const std::string& name : names.value()) {
          modules.push_back(folder + kFolderSeparator + name);
        }
        break;
      }
      case listing::PathKind::kFile: {
        const std::size_t last = path.rfind(kFolderSeparator);
        // Only the name after the last separator is tested. Without a separator, npos + 1 wraps to
        // 0 and the whole path is the name.
        if (listing::IsModuleFileName(path.substr(last + 1))) modules.push_back(path);
        break;
      }
      case listing::PathKind::kOther: break;
    }
  }
  return modules;
}

}  // namespace vellicor::ui
