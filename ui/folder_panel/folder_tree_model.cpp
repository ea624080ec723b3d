/*
 * Builds the rows of the folder tree and serves them to a view. FolderEntries turns a folder and
 * its subfolder names into one flat list, in which depth numbers stand in for a real tree;
 * SetEntries installs such a list, and data answers the view from it by role. The same entry role
 * picks both the icon and the bold font, and CurrentRow finds the current folder by it.
 */
#include "ui/folder_panel/folder_tree_model.h"

#include <QByteArray>
#include <QFont>

#include "listing/folder_path.h"
#include "listing/readable_name.h"

namespace vellicor::ui {

// For "/srv/data" with subfolder "logs" the entries are "/" at depth 0, "/srv" at 1, "/srv/data"
// at 2 as the current one, and "/srv/data/logs" at 3. Exactly one entry is current: the last part,
// or the root itself when there are no parts.
std::vector<FolderEntry> FolderEntries(const std::string& folder,
                                       const std::vector<std::string>& subfolders) {
  const std::vector<std::string> parts = listing::FolderParts(folder);
  std::vector<FolderEntry> entries;
  entries.reserve(1 + parts.size() + subfolders.size());
  entries.push_back({"/", "/", 0, parts.empty() ? FolderRole::kCurrent : FolderRole::kAbove});
  std::string path = "/";
  for (std::size_t i = 0; i < parts.size(); ++i) {
    path = listing::JoinFolder(path, parts[i]);
    const bool last = i + 1 == parts.size();
    entries.push_back({path, parts[i], static_cast<int>(i + 1),
                       last ? FolderRole::kCurrent : FolderRole::kAbove});
  }
  const int below_depth = static_cast<int>(parts.size()) + 1;
  for (const std::string& name : subfolders) {
    entries.push_back({listing::JoinFolder(folder, name), name, below_depth, FolderRole::kBelow});
  }
  return entries;
}

int FolderTreeModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

QVariant FolderTreeModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const FolderEntry& entry = Entry(index.row());
  switch (role) {
    case Qt::DisplayRole: return listing::ReadableName(entry.name);
    case Qt::DecorationRole:
      return entry.role == FolderRole::kAbove     ? above_
             : entry.role == FolderRole::kCurrent ? current_
                                                  : below_;
    case Qt::FontRole: {
      if (entry.role != FolderRole::kCurrent) return {};
      QFont bold;
      bold.setBold(true);
      return bold;
    }
    // Handed out as bytes, because the readable text need not lead back to the same path.
    case kFolderPathRole:
      return QByteArray(entry.path.data(), static_cast<qsizetype>(entry.path.size()));
    case kFolderDepthRole: return entry.depth;
    default: return {};
  }
}

// The reset makes views drop their old indexes; references obtained from Entry end here too.
void FolderTreeModel::SetEntries(std::vector<FolderEntry> entries) {
  beginResetModel();
  entries_ = std::move(entries);
  endResetModel();
}

void FolderTreeModel::SetPictures(QIcon above, QIcon current, QIcon below) {
  above_ = std::move(above);
  current_ = std::move(current);
  below_ = std::move(below);
}

// Gives -1 while no entries have been set.
int FolderTreeModel::CurrentRow() const {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].role == FolderRole::kCurrent) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace vellicor::ui
