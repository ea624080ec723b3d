// Undo in the window: which of its runs Undo can still take back, the action that offers it
// (Ctrl+Z, and an entry of both lists' menus), and the user's choice of Undo in the closing
// box of a run.
#pragma once

#include "rename/base/result.h"
#include "rename/files/move_report.h"
#include "rename/journal/undo_refusal.h"

class QAction;
class QWidget;

namespace vellicor::ui {

class WindowUndo {
 public:
  // The action is the window's, enabled while a run of it can be taken back.
  explicit WindowUndo(QWidget* window);

  QAction* Action() const { return action_; }

  // Whether a run of this window is left that Undo can take back.
  bool HasRun() const { return undoable_runs_ > 0; }

  // A run has ended; `undoable`: its journal lets Undo take it back.
  void RunEnded(bool undoable);

  // What became of an Undo: a run wholly taken back is one fewer left; a journal with
  // nothing to undo leaves none.
  void Undone(const Result<MoveReport, UndoRefusal>& undone);

  // Whether the user chose Undo in the closing box of the run going on.
  void SetChosenInClosingBox(bool chosen) { chosen_in_closing_box_ = chosen; }
  bool ChosenInClosingBox() const { return chosen_in_closing_box_; }

 private:
  void UpdateAction();

  QAction* action_;
  // Runs of this window that Undo can still take back, newest last.
  int undoable_runs_ = 0;
  bool chosen_in_closing_box_ = false;
};

}  // namespace vellicor::ui
