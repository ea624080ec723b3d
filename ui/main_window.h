// The main window. It implements the job over its controls and forwards each
// control's event to the handler of the same name in the renaming logic,
// through one guard: a JobError that a handler raises ends that handler and
// is shown in the error box; none ever crosses into Qt.
#pragma once

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QWidget>
#include <array>
#include <functional>
#include <string>

#include "rename/job/job.h"
#include "ui/folder_panel/folder_panel.h"
#include "ui/form_description.h"
#include "ui/hint_controller.h"
#include "ui/message_boxes/message_boxes.h"
#include "ui/progress_box/progress_box.h"
#include "ui/row_list_view.h"

namespace vellicor::ui {

class MainWindow final : public QWidget, public Job {
  Q_OBJECT

 public:
  // journals: where Rename All Files journals its run, and Undo takes it back; nullptr:
  // nowhere.
  MainWindow(FileServices& files, WindowBoxes boxes, const JournalFolder* journals = nullptr,
             QWidget* parent = nullptr);

  // Job, over the controls.
  RowList& Sources() override { return *sources_; }
  RowList& NewNames() override { return *new_names_; }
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
  // Adds the module files that the paths stand for, as Add does.
  void AddDropped(const std::vector<std::string>& paths);

  // Runs `handler` and shows a JobError it raises in the error box.
  void Guarded(const std::function<void()>& handler);

  // The controls, by their object names (tests drive them directly).
  ModuleFileList* ModuleFileListControl() const { return module_files_; }
  FolderTree* FolderTreeControl() const { return folder_tree_; }
  VolumeSelector* VolumeSelectorControl() const { return volume_selector_; }
  RowListView* SourcesControl() const { return sources_; }
  RowListView* NewNamesControl() const { return new_names_; }
  QPushButton* Button(std::string_view name) const;
  QLineEdit* CorrectionEdit() const { return correction_edit_; }
  QWidget* Control(std::string_view name) const;
  QScrollArea* ScrollArea() const { return scroll_area_; }
  // Undo for the newest run not undone yet: Ctrl+Z, and an entry of both lists' menus.
  QAction* UndoAction() const { return undo_action_; }

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // Shows a text already in the user's language.
  void ShowNoticeText(const std::string& text);
  void BuildControls();
  QWidget* CreateControl(const ControlDescription& description, QWidget* canvas);
  void ConnectHandlers();
  // Gives the window and its controls the font of `font_height` pixels and the form's
  // rectangles for it.
  void ScaleForm(int font_height);
  // Places the controls, grown by what the window has beyond the form.
  void LayOutControls();
  void FitOuterGeometry();
  void RefitToFrame();
  void PublishRows();
  QMargins FrameMargins() const;
  void MarkRows(const MoveReport& report);
  void UpdateUndoAction();

  FileServices& files_;
  const JournalFolder* journals_;
  WindowBoxes boxes_;
  JobPhase phase_ = JobPhase::kCollecting;
  HintController hints_;
  // Shows how far a long Generate List or Rename All Files run is.
  ProgressBox progress_{this, [this] { PublishRows(); }};

  QScrollArea* scroll_area_ = nullptr;
  QWidget* canvas_ = nullptr;
  ModuleFileList* module_files_ = nullptr;
  FolderTree* folder_tree_ = nullptr;
  VolumeSelector* volume_selector_ = nullptr;
  RowListView* sources_ = nullptr;
  QPushButton* add_button_ = nullptr;
  QPushButton* clear_button_ = nullptr;
  RowListView* new_names_ = nullptr;
  QPushButton* generate_button_ = nullptr;
  QLineEdit* correction_edit_ = nullptr;
  QPushButton* update_button_ = nullptr;
  QPushButton* rename_button_ = nullptr;
  QPushButton* exit_button_ = nullptr;
  QPushButton* help_button_ = nullptr;
  QAction* undo_action_ = nullptr;
  std::array<QWidget*, kMainWindowControls.size()> controls_{};  // in tab order
  // The controls' rectangles at the form's size, for the font in use, and their extent.
  std::array<DesignRect, kMainWindowControls.size()> form_rects_{};
  QSize form_extent_;
  // The font height that the screen's density gives, before any fitting to a small screen.
  int screen_font_height_ = 0;

  // Runs of this window that Undo can still take back, newest last.
  int undoable_runs_ = 0;
  // Set while a run shows no more failure boxes: its closing box lists them all.
  bool skipping_failures_ = false;
  // The user chose Undo in the closing box of the run that has just ended.
  bool undo_chosen_ = false;

  // The outer size that PlaceAtStart gives includes the window manager's frame,
  // which is known only once the window is shown; it is applied again then.
  bool shown_before_ = false;
  bool fitting_outer_geometry_ = false;
  QMargins fitted_frame_;
};

}  // namespace vellicor::ui
