// Folders and module files dropped onto the window from a file manager, added to the sources
// as Add adds a folder, while the job's phase allows Add.
#pragma once

#include <QObject>
#include <string>
#include <vector>

#include "rename/job/job.h"
#include "ui/folder_panel/guarded_runner.h"

class QDropEvent;
class QEvent;
class QWidget;

namespace vellicor {
class SystemCalls;
}  // namespace vellicor

namespace vellicor::ui {

class DropTarget final : public QObject {
  Q_OBJECT

 public:
  // Takes the drops onto `window` for `job`, dropped folders read through `calls`; each is
  // added through `run_guarded`.
  DropTarget(QWidget* window, Job& job, SystemCalls& calls, GuardedRunner run_guarded);

  // Also the files dropped onto `control`, a control of the window that takes text drops of
  // its own (the edit box): they are added, not their file:///... addresses typed into it.
  // Other drags stay the control's.
  void AlsoOnto(QWidget* control);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Whether the window takes a drag of `event` now.
  bool Takes(const QDropEvent& event) const;

  QWidget* window_;
  std::vector<QObject*> controls_;
  Job& job_;
  SystemCalls& calls_;
  GuardedRunner run_guarded_;
};

// Adds the module files that the dropped paths stand for, as Add does; nothing once the
// job's phase no longer allows Add.
void AddDropped(Job& job, SystemCalls& calls, const std::vector<std::string>& paths);

}  // namespace vellicor::ui
