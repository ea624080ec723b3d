/*
 * Watches the events of the window and of chosen controls, and takes over the drags that carry a
 * URI list. While dragging, the job's phase decides whether the drop is offered. A drop is decoded
 * at once, but its files are added from the event loop, through the guarded runner, where the
 * phase is checked again.
 */
#include "ui/drop_target.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "ui/dropped_paths.h"

namespace vellicor::ui {

namespace {

constexpr char kUriList[] = "text/uri-list";

}  // namespace

DropTarget::DropTarget(QWidget* window, Job& job, SystemCalls& calls, GuardedRunner run_guarded)
    : window_(window), job_(job), calls_(calls), run_guarded_(std::move(run_guarded)) {
  window_->setAcceptDrops(true);
  window_->installEventFilter(this);
}

void DropTarget::AlsoOnto(QWidget* control) {
  controls_.push_back(control);
  // The filter sees the control's events before the control does, so it can keep a file drop from
  // being inserted as text.
  control->installEventFilter(this);
}

bool DropTarget::Takes(const QDropEvent& event) const {
  return Allows(job_.Phase(), JobAction::kAddFolder) && event.mimeData()->hasFormat(kUriList);
}

bool DropTarget::eventFilter(QObject* watched, QEvent* event) {
  const bool onto_control =
      std::find(controls_.begin(), controls_.end(), watched) != controls_.end();
  if (watched != window_ && !onto_control) return QObject::eventFilter(watched, event);
  const QEvent::Type type = event->type();
  if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) {
    return QObject::eventFilter(watched, event);
  }
  // Qt's drag enter and drag move events both derive from QDropEvent, so one cast serves all three
  // types.
  auto* drag = static_cast<QDropEvent*>(event);
  // A control keeps the drags that hold no files.
  if (onto_control && !drag->mimeData()->hasFormat(kUriList)) return false;
  // Moves over a control are answered here as well, or its own handling of text drags would decide
  // them.
  if (type == QEvent::DragEnter || (type == QEvent::DragMove && onto_control)) {
    if (Takes(*drag)) {
      drag->acceptProposedAction();
    } else {
      drag->ignore();
    }
    return true;
  }
  if (type == QEvent::DragMove) return QObject::eventFilter(watched, event);
  // Read now, as the drop's data belongs to the event and may be gone when the timer fires.
  const QByteArray uris = drag->mimeData()->data(kUriList);
  std::vector<std::string> paths = LocalPathsOfUriList(
      std::string_view(uris.constData(), static_cast<std::size_t>(uris.size())));
  drag->acceptProposedAction();
  // Once the drop has ended: a box must not open inside the file manager's drag.
  QTimer::singleShot(0, this, [this, paths = std::move(paths)] {
    run_guarded_([this, &paths] { AddDropped(job_, calls_, paths); });
  });
  return true;
}

void AddDropped(Job& job, SystemCalls& calls, const std::vector<std::string>& paths) {
  // The phase may have changed between the drop and this later call.
  if (!Allows(job.Phase(), JobAction::kAddFolder)) return;
  AddPaths(job, DroppedModulePaths(calls, paths));
}

}  // namespace vellicor::ui
