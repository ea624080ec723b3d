// Waiting for a state that another process brings about in its own time (a FUSE daemon's
// work after a killed process's release), bounded so that a state that never comes fails
// the test instead of hanging it.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace vellicor::testing {

// Whether `reached` became true within `limit`; looks again every millisecond.
inline bool WaitUntil(const std::function<bool()>& reached,
                      std::chrono::milliseconds limit = std::chrono::seconds(20)) {
  const auto give_up = std::chrono::steady_clock::now() + limit;
  while (!reached()) {
    if (std::chrono::steady_clock::now() >= give_up) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace vellicor::testing
