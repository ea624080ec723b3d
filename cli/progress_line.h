// How far a long Generate List or Rename All Files run on the command line is: one line on
// standard error, drawn over and over in place, and only when standard error is a terminal.
// Like the window's progress box it appears only once a run has worked for half a second.
#pragma once

#include <chrono>
#include <functional>
#include <ostream>
#include <string>

#include "rename/base/user_text.h"

namespace vellicor::cli {

class ProgressLine {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;

  static constexpr std::chrono::milliseconds kDelay{500};
  static constexpr std::chrono::milliseconds kRefresh{100};

  // Draws nothing at all unless `enabled`.
  ProgressLine(std::ostream& terminal, bool enabled, Clock clock = std::chrono::steady_clock::now);
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;

  // A run starts; its line reads "<label>: <done> of <total>".
  void Begin(std::string label);
  // After each row.
  void Report(int rows_done, int rows_total);
  // After each folder of a walk, whose total is not known before it ends: the line reads
  // "<label>: <folders> folders, <files> module files".
  void ReportFound(std::size_t folders, std::size_t files);
  // Wipes the line, so that a message written next starts at the left margin; the next
  // report draws it again.
  void Clear();
  // The run is over: wipes the line for good.
  void End();

 private:
  using TimePoint = std::chrono::steady_clock::time_point;

  // Whether the time has come to draw again.
  bool Due();
  void Draw(const UserText& line);

  std::ostream& terminal_;
  bool enabled_;
  Clock clock_;
  std::string label_;
  bool running_ = false;
  TimePoint next_draw_{};
  std::size_t drawn_length_ = 0;
};

}  // namespace vellicor::cli
