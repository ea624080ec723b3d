// The two modal boxes through which the program speaks: the notice box that
// the handlers ask for, and the error box for an error that ends a handler.
// Both are captioned with the application title, centred on the screen and
// modal over every other window of the application.
#pragma once

#include <string>

namespace vellicor::ui {

inline constexpr char kApplicationTitle[] = "Vellicor";

// No icon, one "OK" button that Enter and Esc both press.
void ShowNoticeBox(const std::string& text);

// The stop icon and the message followed by one ".", whatever it ends with.
void ShowErrorBox(const std::string& message);

}  // namespace vellicor::ui
