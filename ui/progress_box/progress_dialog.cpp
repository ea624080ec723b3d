/*
 * Shows a line of text over a bar and remembers a press of Cancel instead of acting on it. The
 * button and Escape set the same flag; the running work has to poll it, and SetCancellable clears
 * it for the next run. Neither Escape nor a close request hides the window, so its owner must.
 */
#include "ui/progress_box/progress_dialog.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace vellicor::ui {

ProgressDialog::ProgressDialog(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      text_(new QLabel(this)),
      bar_(new QProgressBar(this)),
      cancel_(new QPushButton(QCoreApplication::translate("ProgressBox", "Cancel"), this)) {
  setWindowTitle(QStringLiteral("Vellicor"));
  setWindowModality(Qt::ApplicationModal);
  bar_->setTextVisible(false);
  bar_->setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('0')) * 40);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text_);
  layout->addWidget(bar_);
  layout->addWidget(cancel_, 0, Qt::AlignRight);
  cancel_->setAccessibleName(QCoreApplication::translate("ProgressBox", "Cancel"));
  cancel_->hide();
  connect(cancel_, &QPushButton::clicked, this, [this] { cancel_pressed_ = true; });
  // The window follows its contents as the text grows or Cancel appears, and the user cannot
  // resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void ProgressDialog::SetProgress(int rows_done, int rows_total) {
  text_->setText(
      QCoreApplication::translate("ProgressBox", "%1 of %2").arg(rows_done).arg(rows_total));
  // Range before value: QProgressBar ignores a value outside its range, so 200 of 500 would be
  // lost on a bar still ending at 10.
  bar_->setRange(0, rows_total);
  bar_->setValue(rows_done);
}

void ProgressDialog::SetFound(std::size_t folders, std::size_t files) {
  text_->setText(QCoreApplication::translate("ProgressBox", "%1 folders, %2 module files")
                     .arg(folders)
                     .arg(files));
  // Equal ends of 0 turn the bar into a busy indicator.
  bar_->setRange(0, 0);
}

void ProgressDialog::SetCancellable(bool cancellable) {
  cancel_pressed_ = false;
  cancel_->setVisible(cancellable);
}

QString ProgressDialog::Text() const { return text_->text(); }
int ProgressDialog::BarValue() const { return bar_->value(); }
int ProgressDialog::BarMaximum() const { return bar_->maximum(); }

// Escape would close a plain dialog; only a run that can stop halfway takes it as Cancel.
void ProgressDialog::reject() {
  // QDialog::reject is not called, as it would hide the box in mid-run.
  if (cancel_->isVisible()) cancel_pressed_ = true;
}

// Replaces QDialog's handler, which would call reject, so a close request does not count as
// Cancel.
void ProgressDialog::closeEvent(QCloseEvent* event) { event->ignore(); }

}  // namespace vellicor::ui
