// Folders and module files dropped onto the window from a file manager, added to the sources
// as Add adds a folder, while the job's phase allows Add.
#pragma once

#include <QObject>
#include <string>
#include <vector>

#include "rename/job/job.h"
#include "ui/folder_panel/guarded_runner.h"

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

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* window_;
  Job& job_;
  SystemCalls& calls_;
  GuardedRunner run_guarded_;
};

// Adds the module files that the dropped paths stand for, as Add does; nothing once the
// job's phase no longer allows Add.
void AddDropped(Job& job, SystemCalls& calls, const std::vector<std::string>& paths);

}  // namespace vellicor::ui
