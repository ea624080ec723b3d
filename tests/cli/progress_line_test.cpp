/*
 * Checks the exact text a ProgressLine writes to a stream and the moments at which it writes. The
 * fixture supplies a clock that stands still until a test moves it, handed to the line as a
 * callback, so no test has to wait. Written() drains the stream, which ties an expectation to the
 * step just taken.
 */
#include "cli/progress_line.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace vellicor::cli {
namespace {

using namespace std::chrono_literals;

class ProgressLineTest : public ::testing::Test {
 protected:
  std::chrono::steady_clock::time_point Now() const { return now_; }
  // What the steps wrote since the last call.
  std::string Written() {
    std::string text = out_.str();
    out_.str("");
    return text;
  }

  std::chrono::steady_clock::time_point now_{};
  std::ostringstream out_;
};

// A shorter text is padded with spaces to cover the one before it: "Step: 20 of 20" is 14 wide and
// "S: 9 of 9" is 9, hence five spaces. The later wipe(9) covers the new text alone.
TEST_F(ProgressLineTest, AppearsAfterTheDelayRedrawsAtMostEveryRefreshAndIsWiped) {
  ProgressLine line(out_, true, [this] { return Now(); });
  const auto wipe = [](std::size_t width) { return "\r" + std::string(width, ' ') + "\r"; };
  const struct {
    std::chrono::milliseconds advance;
    std::function<void()> step;
    std::string written;
  } steps[] = {
      {0ms, [&] { line.Begin("Step"); }, ""},
      {500ms, [&] { line.Report(1, 20); }, ""},
      {1ms, [&] { line.Report(2, 20); }, "\rStep: 2 of 20"},
      {99ms, [&] { line.Report(3, 20); }, ""},
      {2ms, [&] { line.Report(4, 20); }, "\rStep: 4 of 20"},
      {0ms, [&] { line.Clear(); }, wipe(13)},
      {0ms, [&] { line.Clear(); }, ""},
      {50ms, [&] { line.Report(5, 20); }, ""},
      {60ms, [&] { line.Report(20, 20); }, "\rStep: 20 of 20"},
      {0ms, [&] { line.Begin("S"); }, ""},
      {501ms, [&] { line.Report(9, 9); }, "\rS: 9 of 9     "},
      {0ms, [&] { line.End(); }, wipe(9)},
      {10s, [&] { line.Report(9, 9); }, ""},
      // A walk of folders, whose total is not known, counts what it has found.
      {0ms, [&] { line.Begin("Walk"); }, ""},
      {501ms, [&] { line.ReportFound(12, 480); }, "\rWalk: 12 folders, 480 module files"},
      {50ms, [&] { line.ReportFound(13, 520); }, ""},
      {51ms, [&] { line.Report(1, 2); }, "\rWalk: 1 of 2" + std::string(22, ' ')},
      {0ms, [&] { line.End(); }, wipe(12)},
  };
  int i = 0;
  for (const auto& step : steps) {
    // The clock moves before the step runs, so 500ms after Begin is still silent and 501ms draws.
    now_ += step.advance;
    step.step();
    EXPECT_EQ(Written(), step.written) << "step " << i++;
  }
}

TEST_F(ProgressLineTest, WritesNothingWhenNotOnATerminal) {
  ProgressLine line(out_, false, [this] { return Now(); });
  line.Begin("Step");
  for (int row = 1; row <= 100; ++row) {
    now_ += 1s;
    line.Report(row, 100);
  }
  line.Clear();
  line.End();
  EXPECT_EQ(Written(), "");
}

}  // namespace
}  // namespace vellicor::cli
