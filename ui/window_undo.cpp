#include "ui/window_undo.h"

#include <QAction>
#include <QCoreApplication>
#include <QWidget>

namespace vellicor::ui {

WindowUndo::WindowUndo(QWidget* window)
    : action_(new QAction(QCoreApplication::translate("MainWindow", "&Undo Rename All Files"),
                          window)) {
  action_->setObjectName(QStringLiteral("undo"));
  action_->setShortcut(QKeySequence::Undo);
  window->addAction(action_);
  UpdateAction();
}

void WindowUndo::RunEnded(bool undoable) {
  if (undoable) ++undoable_runs_;
  UpdateAction();
}

void WindowUndo::Undone(const Result<MoveReport, UndoRefusal>& undone) {
  if (undone) {
    // A file still there that could not go back leaves the run partly undone: the next Undo
    // tries it again, as the next --undo does.
    if (undone.value().LeftBehind() == 0) --undoable_runs_;
  } else if (undone.error().kind == UndoRefusal::Kind::kNothingToUndo) {
    undoable_runs_ = 0;
  }
  UpdateAction();
}

void WindowUndo::UpdateAction() { action_->setEnabled(undoable_runs_ > 0); }

}  // namespace vellicor::ui
