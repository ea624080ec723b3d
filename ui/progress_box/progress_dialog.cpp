#include "ui/progress_box/progress_dialog.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace vellicor::ui {

ProgressDialog::ProgressDialog(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      text_(new QLabel(this)),
      bar_(new QProgressBar(this)) {
  setWindowTitle(QStringLiteral("Vellicor"));
  setWindowModality(Qt::ApplicationModal);
  bar_->setTextVisible(false);
  bar_->setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('0')) * 40);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text_);
  layout->addWidget(bar_);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void ProgressDialog::SetProgress(int rows_done, int rows_total) {
  text_->setText(
      QCoreApplication::translate("ProgressBox", "%1 of %2").arg(rows_done).arg(rows_total));
  bar_->setMaximum(rows_total);
  bar_->setValue(rows_done);
}

QString ProgressDialog::Text() const { return text_->text(); }
int ProgressDialog::BarValue() const { return bar_->value(); }
int ProgressDialog::BarMaximum() const { return bar_->maximum(); }

// Escape would close a plain dialog; a run cannot be stopped half-way.
void ProgressDialog::reject() {}

void ProgressDialog::closeEvent(QCloseEvent* event) { event->ignore(); }

}  // namespace vellicor::ui
