// The box that shows how far a long Generate List or Rename All Files run is.
// It appears only once a run has worked for half a second, so quick runs never
// flash it; while it shows, the window repaints but takes no input.
#pragma once

#include <QPointer>
#include <chrono>
#include <cstddef>
#include <functional>

#include "ui/progress_box/progress_dialog.h"

class QWidget;

namespace vellicor::ui {

class ProgressBox {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;

  // The time a run may work before the box appears.
  static constexpr std::chrono::milliseconds kDelay{500};
  // How often, at most, a shown box is redrawn and the window repainted.
  static constexpr std::chrono::milliseconds kRefresh{100};
  // A repaint lays the lists out again, which grows with their rows; waiting
  // this many times as long as the last repaint took keeps its share of the
  // run small however many rows there are.
  static constexpr int kWorkPerRepaint = 9;

  // before_repaint runs each time the window is about to repaint during a run,
  // so that the owner can bring its views up to date first.
  explicit ProgressBox(
      QWidget* owner, std::function<void()> before_repaint = [] {},
      Clock clock = std::chrono::steady_clock::now);
  ProgressBox(const ProgressBox&) = delete;
  ProgressBox& operator=(const ProgressBox&) = delete;
  ~ProgressBox();

  // Marks one run, from construction to destruction, also when the run ends
  // with an exception.
  class Run {
   public:
    // A cancellable run shows Cancel, and the user's input reaches the box while it shows.
    explicit Run(ProgressBox& box, bool cancellable = false);
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;
    ~Run();

   private:
    ProgressBox& box_;
  };

  // Hides the box while a notice is open, so that the notice is the one modal
  // box the user sees, and stops the clock: waiting for the user is no work.
  class NoticePause {
   public:
    explicit NoticePause(ProgressBox& box);
    NoticePause(const NoticePause&) = delete;
    NoticePause& operator=(const NoticePause&) = delete;
    ~NoticePause();

   private:
    ProgressBox& box_;
  };

  // After each row. Outside a run it does nothing.
  void Report(int rows_done, int rows_total);
  // After each folder of a walk, whose end is not known.
  void ReportFound(std::size_t folders, std::size_t files);
  // The user pressed Cancel in this cancellable run.
  bool CancelRequested() const;

  bool IsShowing() const;
  // Tests of the window move the time themselves.
  void SetClock(Clock clock) { clock_ = std::move(clock); }
  // The box itself, or null before it has been shown once.
  const ProgressDialog* Dialog() const { return dialog_.data(); }

 private:
  using TimePoint = std::chrono::steady_clock::time_point;

  // What the box shows: rows of a known total, or folders and files found so far.
  struct Shown {
    bool found = false;
    std::size_t done = 0;
    std::size_t total = 0;
  };

  void Begin(bool cancellable);
  void Progress(Shown shown);
  void End();
  void Pause();
  void Resume();
  void Show(Shown shown);
  void Set(Shown shown);
  void Refresh(Shown shown, TimePoint now);

  QWidget* owner_;
  std::function<void()> before_repaint_;
  Clock clock_;
  QPointer<ProgressDialog> dialog_;
  bool running_ = false;
  bool shown_ = false;
  int pauses_ = 0;
  TimePoint started_{};
  TimePoint paused_at_{};
  TimePoint next_refresh_{};
  std::chrono::steady_clock::duration paused_for_{};
  bool cancellable_ = false;
  Shown last_;
};

}  // namespace vellicor::ui
