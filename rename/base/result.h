// How the renaming logic reports a failure: as a value that the caller cannot overlook.
// Exceptions are left for the few errors that end a handler and reach the error box.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "rename/base/user_text.h"

namespace vellicor {

// The error number of a failed system call (errno on POSIX).
struct SystemError {
  int number = 0;
  friend bool operator==(const SystemError&, const SystemError&) = default;
};

// A failure told in words: one line for the user, naming what failed and why.
struct Reason {
  UserText text;
};

// Either the value an operation gives or what made it fail. [[nodiscard]] makes every
// caller look at it; the value and the error must be of different types.
template <class T, class E>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}  // NOLINT: implicit
  Result(E error) : state_(std::in_place_index<1>, std::move(error)) {}  // NOLINT: implicit

  bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }

  // Only when ok().
  T& value() & { return std::get<0>(state_); }
  const T& value() const& { return std::get<0>(state_); }
  T&& value() && { return std::get<0>(std::move(state_)); }
  // Only when !ok().
  const E& error() const { return std::get<1>(state_); }

 private:
  std::variant<T, E> state_;
};

// An operation that gives nothing but can fail.
template <class E>
class [[nodiscard]] Result<void, E> {
 public:
  Result() = default;
  Result(E error) : error_(std::move(error)) {}  // NOLINT: implicit

  bool ok() const { return !error_.has_value(); }
  explicit operator bool() const { return ok(); }
  const E& error() const { return *error_; }

 private:
  std::optional<E> error_;
};

// A system call, or a few of them, that gives nothing but can fail with an error number.
using Status = Result<void, SystemError>;

// The error number of a failed step, 0 when it went through: for code that chooses its next
// step by the kind of failure.
inline int ErrorNumber(const Status& status) { return status.ok() ? 0 : status.error().number; }

// Back from the system's convention, 0 or an error number.
inline Status StatusOf(int error_number) {
  if (error_number == 0) return {};
  return SystemError{error_number};
}

}  // namespace vellicor
