// The error that ends a handler, caught and told as its code and message, so
// that one comparison checks what the error box would show.
#pragma once

#include <ostream>
#include <string>

#include "rename/base/errors.h"

namespace vellicor::testing {

struct ThrownError {
  int code = 0;  // a FileReadError's code; 0 for the other errors
  std::string message;
  bool operator==(const ThrownError&) const = default;
  friend void PrintTo(const ThrownError& error, std::ostream* out) {
    *out << error.code << " \"" << error.message << '"';
  }
};

// What `action` throws; {0, "no error"} when it returns.
template <typename Action>
ThrownError ErrorThrownBy(Action&& action) {
  try {
    action();
  } catch (const FileReadError& error) {
    return {error.ErrorCode(), error.Message()};
  } catch (const JobError& error) {
    return {0, error.Message()};
  }
  return {0, "no error"};
}

}  // namespace vellicor::testing
