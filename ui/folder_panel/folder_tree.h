// The folder tree: the root, the folders down to the current one, the current
// folder and its visible subfolders, indented by depth.
#pragma once

#include <string>

#include "ui/folder_panel/guarded_runner.h"
#include "ui/folder_panel/list_view.h"

namespace vellicor {
class SystemCalls;
}  // namespace vellicor

namespace vellicor::ui {

class FolderTreeModel;

class FolderTree : public ListView {
  Q_OBJECT
 public:
  // Starts at the process's current folder; if that folder cannot be read, its entry and the
  // folders above it are shown without subfolders. Folders are read through `calls`;
  // `run_guarded` must be callable.
  FolderTree(SystemCalls& calls, GuardedRunner run_guarded, QWidget* parent = nullptr);

  // Current folder text: "/" at the root, no trailing separator anywhere else. Bytes.
  std::string Folder() const;
  // Moves to `folder` (bytes); throws FileReadError when it cannot be entered, leaving the list as
  // it was. Emits Change() after a move to a different folder; nothing when it is the same.
  void SetFolder(const std::string& folder);
  // Already on that volume (the current folder lies on that mount): nothing. Otherwise moves to
  // the volume's root folder; throws FileReadError as SetFolder.
  void SetVolumeRoot(const std::string& root);

 signals:
  // After each move to a different folder; never at start-up.
  void folderChanged();

 protected:
  // A single click only highlights; a double click or Enter opens the entry.
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Open(const QModelIndex& entry);
  void ShowFolder(const std::string& folder);

  SystemCalls& calls_;
  GuardedRunner run_guarded_;
  FolderTreeModel* model_;
  std::string directory_;
};

}  // namespace vellicor::ui
