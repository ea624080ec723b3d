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

ProgressBox::Run::Run(ProgressBox& box, bool cancellable) : box_(box) { box_.Begin(cancellable); }
ProgressBox::Run::~Run() { box_.End(); }

ProgressBox::NoticePause::NoticePause(ProgressBox& box) : box_(box) { box_.Pause(); }
ProgressBox::NoticePause::~NoticePause() { box_.Resume(); }

bool ProgressBox::IsShowing() const { return dialog_ != nullptr && dialog_->isVisible(); }

bool ProgressBox::CancelRequested() const {
  return running_ && cancellable_ && dialog_ != nullptr && dialog_->CancelPressed();
}

void ProgressBox::Begin(bool cancellable) {
  running_ = true;
  cancellable_ = cancellable;
  if (dialog_ != nullptr) dialog_->SetCancellable(cancellable);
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
    Refresh(last_, now);
  }
}

void ProgressBox::Report(int rows_done, int rows_total) {
  Progress({false, static_cast<std::size_t>(std::max(0, rows_done)),
            static_cast<std::size_t>(std::max(0, rows_total))});
}

void ProgressBox::ReportFound(std::size_t folders, std::size_t files) {
  Progress({true, folders, files});
}

void ProgressBox::Progress(Shown shown) {
  if (!running_ || pauses_ > 0) return;
  last_ = shown;
  const TimePoint now = clock_();
  if (!shown_) {
    if (now - started_ - paused_for_ <= kDelay) return;
    Show(shown);
  } else if (now < next_refresh_) {
    return;
  }
  Refresh(shown, now);
}

void ProgressBox::Show(Shown shown) {
  if (dialog_ == nullptr) {
    dialog_ = new ProgressDialog(owner_);
    dialog_->SetCancellable(cancellable_);
  }
  Set(shown);
  dialog_->show();
  shown_ = true;
}

void ProgressBox::Set(Shown shown) {
  if (shown.found) {
    dialog_->SetFound(shown.done, shown.total);
  } else {
    dialog_->SetProgress(static_cast<int>(shown.done), static_cast<int>(shown.total));
  }
}

void ProgressBox::Refresh(Shown shown, TimePoint now) {
  Set(shown);
  before_repaint_();
  // Paints the box and the window; user input waits and is dropped at the end, but for
  // Cancel in a run that has it (the box is modal, so input reaches nothing else).
  QCoreApplication::processEvents(cancellable_ ? QEventLoop::AllEvents
                                               : QEventLoop::ExcludeUserInputEvents);
  const TimePoint done = clock_();
  next_refresh_ = done + std::max<std::chrono::steady_clock::duration>(
                             kRefresh, (done - now) * kWorkPerRepaint);
}

}  // namespace vellicor::ui
