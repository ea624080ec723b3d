/*
 * Runs a test's code in a forked process and reports how it ended, so that a crash or an overrun
 * alarm there leaves the calling test alive.
 */
#include "tests/support/child_process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace vellicor::testing {

std::string ChildOutcome::Describe() const {
  if (exited) return "exited with " + std::to_string(exit_code);
  return std::string("killed by signal ") + std::to_string(signal) + " (" + ::strsignal(signal) +
         ")";
}

ChildOutcome RunInChild(const std::function<int()>& body, unsigned timeout_seconds) {
  const pid_t pid = ::fork();
  if (pid < 0) throw std::system_error(errno, std::generic_category(), "fork");
  if (pid == 0) {
    ::alarm(timeout_seconds);
    // Stays 255 if the body throws: the exception must not unwind into the caller's frames, which
    // the fork copied.
    int code = 255;
    try {
      // Only the low eight bits reach the parent: 256 arrives as 0.
      code = body();
    } catch (...) {
    }
    ::_exit(code);
  }
  return WaitForChild(pid);
}

ChildOutcome WaitForChild(pid_t pid) {
  int status = 0;
  // A signal handled here can interrupt the wait while the child still runs, hence the retry.
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) throw std::system_error(errno, std::generic_category(), "waitpid");
  }
  ChildOutcome outcome;
  outcome.exited = WIFEXITED(status);
  if (outcome.exited) outcome.exit_code = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) outcome.signal = WTERMSIG(status);
  return outcome;
}

}  // namespace vellicor::testing
