// Runs a program as the user would from a shell and captures what it writes, for tests of
// the real executable.
#pragma once

#include <string>
#include <vector>

#include "tests/support/child_process.h"

namespace vellicor::testing {

struct ProgramRun {
  ChildOutcome outcome;
  std::string out;  // standard output, every byte
  std::string err;  // standard error, every byte
};

// `arguments` follow the program's name, as bytes. `environment` changes the test's own:
// "NAME=value" sets a variable, a bare "NAME" removes it. The program speaks English unless
// `environment` says otherwise: LC_ALL is C and LANGUAGE is unset before those changes. Runs
// in `folder` (empty: the test's current folder) with standard input from /dev/null; killed
// after timeout_seconds.
ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::vector<std::string>& environment = {},
                      const std::string& folder = "", unsigned timeout_seconds = 60);

}  // namespace vellicor::testing
