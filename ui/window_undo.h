// Undo in the window: which of its runs Undo can still take back, the action that offers it
// (Ctrl+Z, and an entry of both lists' menus), and the user's choice of Undo in the closing
// box of a run.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "rename/base/result.h"
#include "rename/files/move_report.h"
#include "rename/journal/undo_refusal.h"
#include "ui/window_runs.h"

class QAction;
class QWidget;

namespace vellicor::ui {

class WindowUndo {
 public:
  // The action is the window's, enabled while a run of it can be taken back.
  explicit WindowUndo(QWidget* window);

  QAction* Action() const { return action_; }

  // Whether a run of this window is left that Undo can take back.
  bool HasRun() const { return !runs_.empty(); }

  // A run has ended; with its journal's number when Undo can take it back.
  void RunEnded(std::optional<WindowRun> run);

  // The rows show the marks of the run with this journal number (none: of a run not
  // journalled).
  void RowsMarkedFor(std::optional<std::uint64_t> number) { marked_run_ = number; }

  // The newest run of this window, which Undo takes back by its number, whatever other
  // programs ran or undid meanwhile. Only when HasRun().
  const WindowRun& StartUndo();
  // The run whose undo is going on, to be named in its closing box; nullptr outside an undo.
  const WindowRun* Undoing() const { return undoing_ ? &*undoing_ : nullptr; }

  // What became of the undo: a run wholly taken back is done with, and so is one with nothing
  // to undo (undone elsewhere, or its journal gone), so that the next Undo takes the run
  // before. True when the rows' marks were of the run taken back, and so are to go.
  bool Undone(const Result<MoveReport, UndoRefusal>& undone);

  // Whether the user chose Undo in the closing box of the run going on.
  void SetChosenInClosingBox(bool chosen) { chosen_in_closing_box_ = chosen; }
  bool ChosenInClosingBox() const { return chosen_in_closing_box_; }

 private:
  void UpdateAction();

  QAction* action_;
  // Runs of this window that Undo can still take back, newest last.
  std::vector<WindowRun> runs_;
  std::optional<WindowRun> undoing_;
  std::optional<std::uint64_t> marked_run_;
  bool chosen_in_closing_box_ = false;
};

}  // namespace vellicor::ui
