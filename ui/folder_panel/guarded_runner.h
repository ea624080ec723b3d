#pragma once

#include <functional>

namespace vellicor::ui {

// Runs an action that may throw a JobError; the window's guard catches it and shows the
// error box. Widgets use it for work started by the user inside a Qt event, so no exception
// ever crosses a Qt frame.
using GuardedRunner = std::function<void(const std::function<void()>& action)>;

}  // namespace vellicor::ui
