#include "ui/window_undo.h"

#include <QAction>
#include <QCoreApplication>
#include <QWidget>
#include <utility>

namespace vellicor::ui {

WindowUndo::WindowUndo(QWidget* window)
    : action_(new QAction(QCoreApplication::translate("MainWindow", "&Undo Rename All Files"),
                          window)) {
  action_->setObjectName(QStringLiteral("undo"));
  action_->setShortcut(QKeySequence::Undo);
  window->addAction(action_);
  UpdateAction();
}

void WindowUndo::RunEnded(std::optional<WindowRun> run) {
  if (run) runs_.push_back(std::move(*run));
  UpdateAction();
}

const WindowRun& WindowUndo::StartUndo() {
  undoing_ = runs_.back();
  return *undoing_;
}

bool WindowUndo::Undone(const Result<MoveReport, UndoRefusal>& undone) {
  const std::uint64_t number = undoing_->number;
  undoing_.reset();
  bool marks_go = false;
  if (undone) {
    // A file still there that could not go back leaves the run partly undone: the next Undo
    // tries it again, as the next --undo does.
    if (undone.value().LeftBehind() == 0) runs_.pop_back();
    marks_go = marked_run_ == number;
    if (marks_go) marked_run_.reset();
  } else if (undone.error().kind == UndoRefusal::Kind::kNothingToUndo) {
    runs_.pop_back();
  }
  UpdateAction();
  return marks_go;
}

void WindowUndo::UpdateAction() { action_->setEnabled(!runs_.empty()); }

}  // namespace vellicor::ui
