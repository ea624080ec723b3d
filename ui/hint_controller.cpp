#include "ui/hint_controller.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QToolTip>
#include <QVariant>
#include <QWidget>

namespace vellicor::ui {

namespace {
constexpr char kHintProperty[] = "vellicorHint";
}

HintController::HintController(QObject* parent) : QObject(parent) {
  wake_up_.setSingleShot(true);
  connect(&wake_up_, &QTimer::timeout, this, &HintController::Show);
}

void HintController::Attach(QWidget* control, const QString& hint) {
  control->setProperty(kHintProperty, hint);
  control->installEventFilter(this);
  // A list takes the pointer's presses in its viewport; they hide the hint too.
  if (auto* area = qobject_cast<QAbstractScrollArea*>(control)) {
    area->viewport()->installEventFilter(this);
  }
}

bool HintController::eventFilter(QObject* watched, QEvent* event) {
  auto* control = qobject_cast<QWidget*>(watched);
  if (control == nullptr) return false;
  const bool hinted = control->property(kHintProperty).isValid();
  switch (event->type()) {
    case QEvent::Enter:
      if (!hinted) break;
      pending_ = control;
      wake_up_.start(QToolTip::isVisible() ? kMoveOnDelay : kWakeUpDelay);
      break;
    case QEvent::Leave:
      if (pending_ == control) wake_up_.stop();
      break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::Wheel:
      wake_up_.stop();
      QToolTip::hideText();
      break;
    case QEvent::ToolTip:
      // Only this controller shows hints on these controls.
      return hinted;
    default: break;
  }
  return false;
}

void HintController::Show() {
  QWidget* control = pending_;
  if (control == nullptr || !control->isVisible()) return;
  QString hint = control->property(kHintProperty).toString();
  // A control's own tip (the whole text of what it shows cut short) goes below its hint.
  if (!control->toolTip().isEmpty()) hint += QLatin1Char('\n') + control->toolTip();
  const QPoint below_left = control->mapToGlobal(QPoint(0, control->height()));
  QToolTip::showText(below_left, hint, control, control->rect(),
                     static_cast<int>(kShowTime.count()));
}

}  // namespace vellicor::ui
