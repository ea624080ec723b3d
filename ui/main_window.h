// The main window. It implements the job over its controls and forwards each
// control's event to the handler of the same name in the renaming logic,
// through one guard: an Exception that a handler raises ends that handler and
// is shown in the error box; none ever crosses into Qt.
#pragma once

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
#include "ui/progress_box/progress_box.h"
#include "ui/row_list_view.h"

namespace vellicor::ui {

class TForm1 final : public QWidget, public Job {
  Q_OBJECT

 public:
  // Shows a text (lines broken at carriage returns) and returns once closed.
  using NoticeBox = std::function<void(const std::string& text)>;
  // Shows an error's message.
  using ErrorBox = std::function<void(const std::string& message)>;

  // journals: where Rename All Files journals its run; nullptr: nowhere.
  TForm1(FileServices& files, NoticeBox notice_box, ErrorBox error_box,
         const JournalFolder* journals = nullptr, QWidget* parent = nullptr);
  ~TForm1() override;

  // Job, over the controls.
  RowList& ListBox1() override { return *ListBox1_; }
  RowList& ListBox2() override { return *ListBox2_; }
  const RowList& FileBox() const override { return FileBox_->Rows(); }
  std::string CurrentFolderText() const override { return DirBox_->Directory(); }
  std::string Edit1Text() const override;
  void SetEdit1Text(const std::string& text) override;
  bool ButtonEnabled(JobButton button) const override;
  void SetButtonEnabled(JobButton button, bool enabled) override;
  void ShowNotice(const std::string& text) override;
  void ReportProgress(int rows_done, int rows_total) override;
  FileServices& Files() override { return files_; }
  const JournalFolder* RunJournals() const override { return journals_; }

  // The window's own handlers.
  void FormCreate();
  void Button7Click();
  void Button3Click();
  void DriveBoxChange();
  void DirBoxChange();

  // Runs `handler` and shows an Exception it raises in the error box.
  void Guarded(const std::function<void()>& handler);

  // The controls, by their designer names (tests drive them directly).
  TFileListBox* FileBoxControl() const { return FileBox_; }
  TDirectoryListBox* DirBox() const { return DirBox_; }
  TDriveComboBox* DriveBox() const { return DriveBox_; }
  TListBox* ListBox1Control() const { return ListBox1_; }
  TListBox* ListBox2Control() const { return ListBox2_; }
  QPushButton* Button(std::string_view name) const;
  QLineEdit* Edit1() const { return Edit1_; }
  QWidget* Control(std::string_view name) const;
  QScrollArea* ScrollArea() const { return scroll_area_; }

 protected:
  bool event(QEvent* event) override;

 private:
  void BuildControls();
  QWidget* CreateControl(const ControlDescription& description, QWidget* canvas);
  void ConnectHandlers();
  void FitOuterGeometry();
  void RefitToFrame();
  QPushButton* JobButtonControl(JobButton button) const;
  void PublishRows();
  QMargins FrameMargins() const;

  FileServices& files_;
  const JournalFolder* journals_;
  NoticeBox notice_box_;
  ErrorBox error_box_;
  HintController hints_;
  // Shows how far a long Generate List or Rename All Files run is.
  ProgressBox progress_{this, [this] { PublishRows(); }};

  QScrollArea* scroll_area_ = nullptr;
  TFileListBox* FileBox_ = nullptr;
  TDirectoryListBox* DirBox_ = nullptr;
  TDriveComboBox* DriveBox_ = nullptr;
  TListBox* ListBox1_ = nullptr;
  QPushButton* Button1_ = nullptr;
  QPushButton* Button2_ = nullptr;
  TListBox* ListBox2_ = nullptr;
  QPushButton* Button4_ = nullptr;
  QLineEdit* Edit1_ = nullptr;
  QPushButton* Button5_ = nullptr;
  QPushButton* Button6_ = nullptr;
  QPushButton* Button7_ = nullptr;
  QPushButton* Button3_ = nullptr;
  std::array<QWidget*, kForm1Controls.size()> controls_{};  // in tab order

  // The outer size that FormCreate gives includes the window manager's frame,
  // which is known only once the window is shown; it is applied again then.
  bool shown_before_ = false;
  bool fitting_outer_geometry_ = false;
  QMargins fitted_frame_;
};

// The one main window, set before its construction begins so that FormCreate
// can already reach it.
extern TForm1* Form1;

}  // namespace vellicor::ui
