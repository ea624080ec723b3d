// Ctrl+Z in the edit box: the box's own text undo while it has a change of its own to take
// back, else the window's Undo of its run, which the box would otherwise swallow.
#pragma once

#include <QObject>

class QLineEdit;

namespace vellicor::ui {

class UndoKeyFilter final : public QObject {
  Q_OBJECT

 public:
  // Watches `edit`, and lives as long as it does.
  explicit UndoKeyFilter(QLineEdit* edit);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLineEdit* edit_;
};

}  // namespace vellicor::ui
