// Tooltips ("hints") for the window's controls, with fixed timings: the
// pointer rests 500 ms before a hint shows, 50 ms when it moves on from a
// control whose hint is showing; a hint hides after 2,500 ms. Hints show on
// disabled controls too, just below the control, starting at its left. A
// control's own tip, if it has one, shows in a line below its hint.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <chrono>

class QWidget;

namespace vellicor::ui {

class HintController final : public QObject {
  Q_OBJECT

 public:
  static constexpr std::chrono::milliseconds kWakeUpDelay{500};
  static constexpr std::chrono::milliseconds kMoveOnDelay{50};
  static constexpr std::chrono::milliseconds kShowTime{2500};

  explicit HintController(QObject* parent = nullptr);

  void Attach(QWidget* control, const QString& hint);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Show();

  QTimer wake_up_;
  QPointer<QWidget> pending_;
};

}  // namespace vellicor::ui
