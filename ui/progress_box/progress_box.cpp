#include "ui/progress_box/progress_box.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QWidget>
#include <algorithm>

#include "ui/progress_box/progress_dialog.h"

namespace vellicor::ui {

ProgressBox::ProgressBox(QWidget* owner, std::function<void()> before_repaint, Clock clock)
    : owner_(owner), before_repaint_(std::move(before_repaint)), clock_(std::move(clock)) {}

ProgressBox::~ProgressBox() { delete dialog_.data(); }

ProgressBox::Run::Run(ProgressBox& box) : box_(box) { box_.Begin(); }
ProgressBox::Run::~Run() { box_.End(); }

ProgressBox::NoticePause::NoticePause(ProgressBox& box) : box_(box) { box_.Pause(); }
ProgressBox::NoticePause::~NoticePause() { box_.Resume(); }

bool ProgressBox::IsShowing() const { return dialog_ != nullptr && dialog_->isVisible(); }

void ProgressBox::Begin() {
  running_ = true;
  shown_ = false;
  pauses_ = 0;
  started_ = clock_();
  paused_for_ = {};
}

void ProgressBox::End() {
  if (shown_ && dialog_ != nullptr) {
    // Clicks and keys held back while the box showed were meant for a window
    // that was busy; delivered now, while the box is still modal, they are
    // dropped instead of pressing buttons the user could not see change.
    QCoreApplication::processEvents();
    dialog_->hide();
  }
  running_ = false;
  shown_ = false;
}

void ProgressBox::Pause() {
  if (!running_ || pauses_++ > 0) return;
  paused_at_ = clock_();
  if (shown_ && dialog_ != nullptr) dialog_->hide();
}

void ProgressBox::Resume() {
  if (!running_ || --pauses_ > 0) return;
  const TimePoint now = clock_();
  paused_for_ += now - paused_at_;
  if (shown_ && dialog_ != nullptr) {
    dialog_->show();
    Refresh(last_done_, last_total_, now);
  }
}

void ProgressBox::Report(int rows_done, int rows_total) {
  if (!running_ || pauses_ > 0) return;
  last_done_ = rows_done;
  last_total_ = rows_total;
  const TimePoint now = clock_();
  if (!shown_) {
    if (now - started_ - paused_for_ <= kDelay) return;
    Show(rows_done, rows_total);
  } else if (now < next_refresh_) {
    return;
  }
  Refresh(rows_done, rows_total, now);
}

void ProgressBox::Show(int rows_done, int rows_total) {
  if (dialog_ == nullptr) dialog_ = new ProgressDialog(owner_);
  dialog_->SetProgress(rows_done, rows_total);
  dialog_->show();
  shown_ = true;
}

void ProgressBox::Refresh(int rows_done, int rows_total, TimePoint now) {
  dialog_->SetProgress(rows_done, rows_total);
  before_repaint_();
  // Paints the box and the window; user input waits and is dropped at the end.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  const TimePoint done = clock_();
  next_refresh_ = done + std::max<std::chrono::steady_clock::duration>(
                             kRefresh, (done - now) * kWorkPerRepaint);
}

}  // namespace vellicor::ui
