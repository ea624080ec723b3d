/*
 * Starts a program with fork and execve, its output and error streams on two pipes, and collects
 * both until they end or the deadline passes. Argument and environment arrays are built first,
 * because the child may only make simple system calls between fork and exec. The parent drains
 * both pipes in one poll loop, so that a program filling one cannot block while the other is being
 * read, and only then reaps the child.
 */
#include "tests/support/program_run.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <system_error>

extern char** environ;

namespace vellicor::testing {

namespace {

void Check(bool ok, const char* what) {
  if (!ok) throw std::system_error(errno, std::generic_category(), what);
}

std::vector<std::string> ChangedEnvironment(const std::vector<std::string>& changes) {
  std::vector<std::string> entries;
  for (char** entry = environ; *entry != nullptr; ++entry) entries.emplace_back(*entry);
  for (const std::string& change : changes) {
    const std::string name = change.substr(0, change.find('='));
    // Matching the name with its "=" spares longer names: removing "LANG" leaves "LANGUAGE=en"
    // alone. Erasing before adding also makes the last change to a name win.
    std::erase_if(entries, [&](const std::string& e) { return e.starts_with(name + "="); });
    if (change.find('=') != std::string::npos) entries.push_back(change);
  }
  return entries;
}

// The pointers lead into the strings of `texts`, which must outlive them unchanged. The null at
// the end is what execve needs to find the end of the list.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  pointers.reserve(texts.size() + 1);
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::vector<std::string>& environment, const std::string& folder,
                      unsigned timeout_seconds) {
  // Everything the child needs is made before the fork: after it, only exec-safe calls.
  std::vector<std::string> argv_texts = {program};
  argv_texts.insert(argv_texts.end(), arguments.begin(), arguments.end());
  std::vector<std::string> changes = {"LC_ALL=C", "LANGUAGE"};
  // The caller's changes come last so that they override the two defaults.
  changes.insert(changes.end(), environment.begin(), environment.end());
  std::vector<std::string> env_texts = ChangedEnvironment(changes);
  const std::vector<char*> argv = Pointers(argv_texts);
  const std::vector<char*> envp = Pointers(env_texts);
  int out_pipe[2];
  int err_pipe[2];
  Check(::pipe2(out_pipe, O_CLOEXEC) == 0, "pipe");
  Check(::pipe2(err_pipe, O_CLOEXEC) == 0, "pipe");

  const pid_t pid = ::fork();
  Check(pid >= 0, "fork");
  if (pid == 0) {
    const int null_input = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    // Descriptors made by dup2 lose close-on-exec, so 0, 1 and 2 survive execve while the pipe
    // originals close. Any failure here exits with 127, as a failed execve does.
    if (null_input < 0 || ::dup2(null_input, 0) < 0 || ::dup2(out_pipe[1], 1) < 0 ||
        ::dup2(err_pipe[1], 2) < 0 || (!folder.empty() && ::chdir(folder.c_str()) != 0)) {
      ::_exit(127);
    }
    ::execve(program.c_str(), argv.data(), envp.data());
    ::_exit(127);
  }
  ::close(out_pipe[1]);
  ::close(err_pipe[1]);

  ProgramRun run;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeout_seconds);
  pollfd fds[2] = {{out_pipe[0], POLLIN, 0}, {err_pipe[0], POLLIN, 0}};
  std::string* sinks[2] = {&run.out, &run.err};
  int open_pipes = 2;
  while (open_pipes > 0) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      ::kill(pid, SIGKILL);
      break;
    }
    if (::poll(fds, 2, static_cast<int>(left.count())) < 0 && errno != EINTR) break;
    for (int i = 0; i < 2; ++i) {
      // Any event leads to a read, not just POLLIN: a hang-up must be read to reach the end of
      // file.
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      char buffer[65536];
      const ssize_t got = ::read(fds[i].fd, buffer, sizeof buffer);
      if (got > 0) {
        sinks[i]->append(buffer, static_cast<std::size_t>(got));
      } else if (got == 0 || errno != EINTR) {
        ::close(fds[i].fd);
        // poll skips negative descriptors, so a finished pipe no longer wakes the loop.
        fds[i].fd = -1;
        --open_pipes;
      }
    }
  }
  // Closes what a timeout or a poll error left open.
  for (const pollfd& fd : fds) {
    if (fd.fd >= 0) ::close(fd.fd);
  }
  run.outcome = WaitForChild(pid);
  return run;
}

}  // namespace vellicor::testing
