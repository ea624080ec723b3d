// The entries of the folder tree: the root, each folder down to the current one, the
// current folder, then its subfolders.
#pragma once

#include <QAbstractListModel>
#include <QIcon>
#include <string>
#include <vector>

namespace vellicor::ui {

// An open folder for the root and the folders above the current one, a look of its own for
// the current folder, a closed folder for the subfolders.
enum class FolderRole { kAbove, kCurrent, kBelow };

struct FolderEntry {
  std::string path;  // the folder the entry opens, bytes
  std::string name;  // what it shows: "/" for the root, else the folder's own name
  int depth;         // indentation steps
  FolderRole role;
};

// `subfolders` are names inside `folder`, already in the order to show.
std::vector<FolderEntry> FolderEntries(const std::string& folder,
                                       const std::vector<std::string>& subfolders);

inline constexpr int kFolderPathRole = Qt::UserRole;       // QByteArray
inline constexpr int kFolderDepthRole = Qt::UserRole + 1;  // int

class FolderTreeModel final : public QAbstractListModel {
  Q_OBJECT
 public:
  using QAbstractListModel::QAbstractListModel;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;

  void SetEntries(std::vector<FolderEntry> entries);
  void SetPictures(QIcon above, QIcon current, QIcon below);
  const FolderEntry& Entry(int row) const { return entries_[static_cast<std::size_t>(row)]; }
  // The row of the current folder's own entry.
  int CurrentRow() const;

 private:
  std::vector<FolderEntry> entries_;
  QIcon above_;
  QIcon current_;
  QIcon below_;
};

}  // namespace vellicor::ui
