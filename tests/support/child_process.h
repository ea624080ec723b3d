// Runs a piece of a test in a forked child, for what must not touch the test
// process itself: lowered limits, dropped privileges, calls that might block.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>

namespace vellicor::testing {

struct ChildOutcome {
  bool exited = false;  // false: killed by a signal (the alarm, for one)
  int exit_code = -1;
  int signal = 0;

  std::string Describe() const;
};

// body's result becomes the child's exit code (0 to 255); an exception escaping
// it exits with 255. The child is killed by SIGALRM after timeout_seconds.
ChildOutcome RunInChild(const std::function<int()>& body, unsigned timeout_seconds = 10);

// Waits for the child `pid` to end and tells how it ended.
ChildOutcome WaitForChild(pid_t pid);

}  // namespace vellicor::testing
