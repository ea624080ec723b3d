#include "ui/drop_target.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QWidget>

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

bool DropTarget::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_ && event->type() == QEvent::DragEnter) {
    auto* enter = static_cast<QDragEnterEvent*>(event);
    if (Allows(job_.Phase(), JobAction::kAddFolder) && enter->mimeData()->hasFormat(kUriList)) {
      enter->acceptProposedAction();
    }
    return true;
  }
  if (watched == window_ && event->type() == QEvent::Drop) {
    auto* drop = static_cast<QDropEvent*>(event);
    const QByteArray uris = drop->mimeData()->data(kUriList);
    std::vector<std::string> paths = LocalPathsOfUriList(
        std::string_view(uris.constData(), static_cast<std::size_t>(uris.size())));
    drop->acceptProposedAction();
    // Once the drop has ended: a box must not open inside the file manager's drag.
    QTimer::singleShot(0, this, [this, paths = std::move(paths)] {
      run_guarded_([this, &paths] { AddDropped(job_, calls_, paths); });
    });
    return true;
  }
  return QObject::eventFilter(watched, event);
}

void AddDropped(Job& job, SystemCalls& calls, const std::vector<std::string>& paths) {
  if (!Allows(job.Phase(), JobAction::kAddFolder)) return;
  AddPaths(job, DroppedModulePaths(calls, paths));
}

}  // namespace vellicor::ui
