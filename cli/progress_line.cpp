/*
 * Redraws one line in place by returning the cursor to its start. Begin sets the first time to
 * draw, the two report methods ask Due and drop what comes too early, and Draw keeps the line's
 * width in drawn_length_, from which Clear knows how much to blank. After End, reports draw
 * nothing until another Begin.
 */
#include "cli/progress_line.h"

#include "cli/line_text.h"
#include "language/localized_text.h"

namespace vellicor::cli {

ProgressLine::ProgressLine(std::ostream& terminal, bool enabled, Clock clock)
    : terminal_(terminal), enabled_(enabled), clock_(std::move(clock)) {}

void ProgressLine::Begin(std::string label) {
  label_ = std::move(label);
  running_ = enabled_;
  if (running_) next_draw_ = clock_() + kDelay;
}

// Ask once per draw, since a true answer moves the deadline: one given at 620 ms rules out the
// next until after 720 ms.
bool ProgressLine::Due() {
  if (!running_) return false;
  const TimePoint now = clock_();
  if (now <= next_draw_) return false;
  next_draw_ = now + kRefresh;
  return true;
}

void ProgressLine::Report(int rows_done, int rows_total) {
  if (!Due()) return;
  Draw(UserText("CommandLine", "%1: %2 of %3")
           .With(label_)
           .With(std::to_string(rows_done))
           .With(std::to_string(rows_total)));
}

void ProgressLine::ReportFound(std::size_t folders, std::size_t files) {
  if (!Due()) return;
  Draw(UserText("CommandLine", "%1: %2 folders, %3 module files")
           .With(label_)
           .With(std::to_string(folders))
           .With(std::to_string(files)));
}

void ProgressLine::Draw(const UserText& line) {
  const std::string text = language::Localized(line);
  // Spaces cover what a longer line before left behind; a character takes one column.
  const std::size_t length = Columns(text);
  // The widths are unsigned, so they are compared before subtracting: 27 columns after 30 need 3
  // spaces.
  const std::size_t cover = drawn_length_ > length ? drawn_length_ - length : 0;
  terminal_ << '\r' << text << std::string(cover, ' ') << std::flush;
  drawn_length_ = length;
}

void ProgressLine::Clear() {
  if (drawn_length_ == 0) return;
  terminal_ << '\r' << std::string(drawn_length_, ' ') << '\r' << std::flush;
  drawn_length_ = 0;
}

void ProgressLine::End() {
  Clear();
  running_ = false;
}

}  // namespace vellicor::cli
