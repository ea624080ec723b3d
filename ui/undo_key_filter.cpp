#include "ui/undo_key_filter.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>

namespace vellicor::ui {

UndoKeyFilter::UndoKeyFilter(QLineEdit* edit) : QObject(edit), edit_(edit) {
  edit_->installEventFilter(this);
}

bool UndoKeyFilter::eventFilter(QObject* watched, QEvent* event) {
  // A focused widget claims a key before any shortcut sees it; the box claims the undo key
  // only while it has a text change to take back.
  if (watched == edit_ && event->type() == QEvent::ShortcutOverride) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->matches(QKeySequence::Undo) && !edit_->isUndoAvailable()) {
      key->ignore();
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace vellicor::ui
