// The directory list (DirBox): the root, the folders down to the current one, the current
// folder and its visible subfolders, indented by depth.
#pragma once

#include <QListView>
#include <string>

#include "ui/folder_panel/guarded_runner.h"

namespace vellicor::ui {

class DirectoryModel;

class TDirectoryListBox : public QListView {
  Q_OBJECT
 public:
  // Starts at the process's current folder; if that folder cannot be read, its entry and the
  // folders above it are shown without subfolders. `run_guarded` must be callable.
  explicit TDirectoryListBox(GuardedRunner run_guarded, QWidget* parent = nullptr);

  // Current folder text: "/" at the root, no trailing separator anywhere else. Bytes.
  std::string Directory() const;
  // Moves to `folder` (bytes); throws EInOutError when it cannot be entered, leaving the list as
  // it was. Emits Change() after a move to a different folder; nothing when it is the same.
  void SetDirectory(const std::string& folder);
  // Already on that drive (the current folder lies on that mount): nothing. Otherwise moves to
  // the drive's root folder; throws EInOutError as SetDirectory.
  void SetDrive(const std::string& root);

 signals:
  // After each move to a different folder; never at start-up.
  void Change();

 protected:
  // A single click only highlights; a double click or Enter opens the entry.
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Open(const QModelIndex& entry);
  void ShowFolder(const std::string& folder);

  GuardedRunner run_guarded_;
  DirectoryModel* model_;
  std::string directory_;
};

}  // namespace vellicor::ui
