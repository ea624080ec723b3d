// The main window. It implements the job over its controls and forwards each
// control's event to the handler of the same name in the renaming logic,
// through one guard: a JobError that a handler raises ends that handler and
// is shown in the error box; none ever crosses into Qt. Its geometry, its
// drops, its undo and the marks of a run's rows each have a home of their own.
#pragma once

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <string>

#include "rename/job/job.h"
#include "ui/drop_target.h"
#include "ui/folder_panel/folder_panel.h"
#include "ui/form_description.h"
#include "ui/hint_controller.h"
#include "ui/message_boxes/message_boxes.h"
#include "ui/play_control.h"
#include "ui/progress_box/progress_box.h"
#include "ui/row_list_view.h"
#include "ui/window_geometry.h"
#include "ui/window_undo.h"

namespace vellicor {
class SystemCalls;
}  // namespace vellicor

namespace vellicor::ui {

class MainWindow final : public QWidget, public Job {
  Q_OBJECT

 public:
  // calls: what the folder panel and drops read folders through; files: the module files'
  // titles and moves; journals: where Rename All Files journals its run, and Undo takes it
  // back; nullptr: nowhere.
  MainWindow(SystemCalls& calls, FileServices& files, WindowBoxes boxes,
             const JournalFolder* journals = nullptr, QWidget* parent = nullptr);

  // Job, over the controls.
  RowList& Sources() override { return *sources_; }
  RowList& NewNames() override { return *new_names_; }
  ListedPaths& Listed() override { return listed_sources_; }
  const RowList& ModuleFiles() const override { return module_files_->Rows(); }
  std::string CurrentFolderText() const override { return folder_tree_->Folder(); }
  std::string CorrectionText() const override;
  void SetCorrectionText(const std::string& text) override;
  JobPhase Phase() const override { return phase_; }
  void SetPhase(JobPhase phase) override;
  void ShowNotice(const UserText& text) override;
  void ShowMoveFailure(const MoveFailure& failure) override;
  void ShowRunEnd(const UserText& closing, const MoveReport& report, bool undoable) override;
  void ReportProgress(int rows_done, int rows_total) override;
  FileServices& Files() override { return files_; }
  const JournalFolder* RunJournals() const override { return journals_; }

  // The window's own handlers.
  void PlaceAtStart();
  void CloseWindow();
  void ShowHelp();
  void FollowVolume();
  void FollowFolder();
  // Rename All Files, then the marks of the rows and the module file list as it now is.
  void RenameAllFiles();
  // Takes back the newest run of this window not undone yet.
  void UndoRun();

  // Runs `handler` and shows a JobError it raises in the error box.
  void Guarded(const std::function<void()>& handler);

  // Tests move its clock.
  ProgressBox& Progress() { return progress_; }
  // Play and Stop of the selected row's module.
  PlayControl* Player() const { return player_; }

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Shows a text already in the user's language.
  void ShowNoticeText(const std::string& text);
  // The controls go by their object names, which tests find them by.
  void BuildControls();
  QWidget* CreateControl(const ControlDescription& description, QWidget* canvas);
  QPushButton* CreateButton(const ControlDescription& description, QWidget* canvas);
  void ConnectHandlers();
  void PublishRows();

  SystemCalls& calls_;
  FileServices& files_;
  const JournalFolder* journals_;
  WindowBoxes boxes_;
  JobPhase phase_ = JobPhase::kCollecting;
  // First made and last gone: every child added or removed, also by the members below while
  // they are made and destroyed, is an event that the geometry follows.
  WindowGeometry geometry_{this};
  HintController hints_;
  // Shows how far a long Generate List or Rename All Files run is.
  ProgressBox progress_{this, [this] { PublishRows(); }};
  WindowUndo undo_{this};
  DropTarget drops_{this, *this, calls_,
                    [this](const std::function<void()>& action) { Guarded(action); }};

  ModuleFileList* module_files_ = nullptr;
  FolderTree* folder_tree_ = nullptr;
  VolumeSelector* volume_selector_ = nullptr;
  RowListView* sources_ = nullptr;
  ListedPaths listed_sources_;
  QPushButton* add_button_ = nullptr;
  QPushButton* clear_button_ = nullptr;
  RowListView* new_names_ = nullptr;
  QPushButton* generate_button_ = nullptr;
  QLineEdit* correction_edit_ = nullptr;
  QPushButton* update_button_ = nullptr;
  QPushButton* rename_button_ = nullptr;
  QPushButton* exit_button_ = nullptr;
  QPushButton* help_button_ = nullptr;
  // Delete: takes the selected row out of both lists, before the run.
  QAction* remove_action_ = nullptr;
  QAction* add_subfolders_action_ = nullptr;
  PlayControl* player_ = nullptr;

  // Set while a run shows no more failure boxes: its closing box lists them all.
  bool skipping_failures_ = false;
};

}  // namespace vellicor::ui
