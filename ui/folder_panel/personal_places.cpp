#include "ui/folder_panel/personal_places.h"

#include <pwd.h>
#include <unistd.h>

#include <QCoreApplication>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "listing/folder_path.h"
#include "listing/folder_read.h"
#include "listing/readable_name.h"

namespace vellicor::ui {

namespace {

std::string HomeFolder() {
  if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') return home;
  if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr && entry->pw_dir != nullptr) {
    return entry->pw_dir;
  }
  return {};
}

std::string UserDirsText(const std::string& home) {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  const std::string folder =
      config != nullptr && config[0] == '/' ? std::string(config) : home + "/.config";
  std::ifstream file(folder + "/user-dirs.dirs", std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The label first: the box is narrow, and the path is what gets cut.
Volume Place(std::string root, const QString& label, VolumeKind kind) {
  QString text = label + QStringLiteral(" (") + listing::ReadableName(root) + QLatin1Char(')');
  return {std::move(root), std::move(text), kind};
}

}  // namespace

std::string MusicFolderOf(std::string_view user_dirs, const std::string& home) {
  constexpr std::string_view kKey = "XDG_MUSIC_DIR=\"";
  std::string folder;
  while (!user_dirs.empty()) {
    const std::size_t end = user_dirs.find('\n');
    std::string_view line = user_dirs.substr(0, end);
    user_dirs.remove_prefix(end == std::string_view::npos ? user_dirs.size() : end + 1);
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos) continue;
    line.remove_prefix(start);
    if (!line.starts_with(kKey)) continue;
    line.remove_prefix(kKey.size());
    // The value is quoted as a shell quotes it: a backslash takes the next byte as it is.
    std::string value;
    bool closed = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (line[i] == '\\' && i + 1 < line.size()) {
        value.push_back(line[++i]);
      } else if (line[i] == '"') {
        closed = true;
        break;
      } else {
        value.push_back(line[i]);
      }
    }
    if (!closed) continue;
    if (value.starts_with("$HOME")) value = home + value.substr(5);
    // The last entry counts, as when the shell reads the file; only an absolute one.
    if (value.starts_with('/')) folder = listing::NormalizeFolder(value, "/");
  }
  return folder;
}

std::vector<Volume> PersonalPlaces() {
  std::vector<Volume> places;
  const std::string home = HomeFolder();
  if (home.empty() || listing::KindOfPath(home) != listing::PathKind::kFolder) return places;
  const std::string home_folder = listing::NormalizeFolder(home, "/");
  places.push_back(
      Place(home_folder, QCoreApplication::translate("FolderPanel", "Home"), VolumeKind::kHome));
  std::string music = MusicFolderOf(UserDirsText(home), home_folder);
  if (music.empty()) music = home_folder + "/Music";
  // The user folders name home itself for a folder that is not set up.
  if (music != home_folder && listing::KindOfPath(music) == listing::PathKind::kFolder) {
    places.push_back(
        Place(music, QCoreApplication::translate("FolderPanel", "Music"), VolumeKind::kMusic));
  }
  return places;
}

std::vector<Volume> OfferedVolumes() {
  std::vector<Volume> volumes = PersonalPlaces();
  for (Volume& volume : MountedRealVolumes()) volumes.push_back(std::move(volume));
  return volumes;
}

}  // namespace vellicor::ui
