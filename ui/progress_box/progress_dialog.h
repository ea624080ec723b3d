// The window of the progress box: caption, "n of m" (or, for a walk of folders, how many
// folders and files so far) and a bar. The user cannot close it: it goes when the run ends,
// and only a run that can stop halfway shows Cancel.
#pragma once

#include <QDialog>
#include <cstddef>

class QLabel;
class QProgressBar;
class QPushButton;

namespace vellicor::ui {

class ProgressDialog final : public QDialog {
  Q_OBJECT

 public:
  explicit ProgressDialog(QWidget* owner);

  void SetProgress(int rows_done, int rows_total);
  // A walk whose end is not known: the counts so far and a bar that only shows it is busy.
  void SetFound(std::size_t folders, std::size_t files);
  // Shows Cancel or hides it; a new run starts with it not pressed.
  void SetCancellable(bool cancellable);
  // Cancel, or Escape, was pressed during this run.
  bool CancelPressed() const { return cancel_pressed_; }
  QPushButton* CancelButton() const { return cancel_; }
  QString Text() const;
  int BarValue() const;
  int BarMaximum() const;

 public slots:
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QLabel* text_;
  QProgressBar* bar_;
  QPushButton* cancel_;
  bool cancel_pressed_ = false;
};

}  // namespace vellicor::ui
