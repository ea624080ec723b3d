// The window of the progress box: caption, "n of m" and a bar, no buttons.
// The user cannot close it: it goes when the run ends.
#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;

namespace vellicor::ui {

class ProgressDialog final : public QDialog {
  Q_OBJECT

 public:
  explicit ProgressDialog(QWidget* owner);

  void SetProgress(int rows_done, int rows_total);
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
};

}  // namespace vellicor::ui
