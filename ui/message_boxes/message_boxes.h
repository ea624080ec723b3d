// The modal boxes through which the program speaks: the notice box that the handlers ask
// for, the box of a failed move, the box that closes a run, and the error box for an error
// that ends a handler. All are captioned with the application title, centred over the
// window (on the screen when there is none), never larger than the screen's available area
// (their text scrolls instead), and modal over every other window of the application.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vellicor::ui {

inline constexpr char kApplicationTitle[] = "Vellicor";

// No icon, one "OK" button that Enter and Esc both press.
void ShowNoticeBox(const std::string& text);

// The stop icon and the message followed by one ".", whatever it ends with; a message of
// two lines (a '\r' between them) gets it at the end of the first.
void ShowErrorBox(const std::string& message);

enum class FailureAnswer { kOk, kSkipTheRest };

// A failed move: its text (the reason in a second line) with OK, which Enter and Esc press,
// and "Skip the Rest".
FailureAnswer ShowFailureBox(const std::string& text);

enum class ClosingAnswer { kOk, kUndo };

// The end of a run: the closing count, then, when there are any, the failures that were not
// shown one by one, in a list that scrolls and can be copied; "Undo" besides OK (which Enter
// and Esc press) when `offer_undo`.
ClosingAnswer ShowClosingBox(const std::string& text, const std::vector<std::string>& failures,
                             bool offer_undo);

// The boxes a window needs, as callables, so that tests can stand in for them.
struct WindowBoxes {
  std::function<void(const std::string& text)> notice;
  std::function<void(const std::string& message)> error;
  std::function<FailureAnswer(const std::string& text)> failure;
  std::function<ClosingAnswer(const std::string& text, const std::vector<std::string>& failures,
                              bool offer_undo)>
      closing;
};

// The boxes above.
WindowBoxes StandardBoxes();

// Boxes that hand every text to `notice` (a failure's and a closing count's as well, each
// answered with OK) and every error's message to `error`: for the benchmarks and the
// tests, which only record.
WindowBoxes RecordingBoxes(const std::function<void(const std::string& text)>& notice,
                           std::function<void(const std::string& message)> error);

}  // namespace vellicor::ui
