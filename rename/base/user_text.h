// A text for the user, kept as its English pattern and what goes into it, so that each front
// end can show it in the user's language while English() stays the text the program has
// always written. In a pattern, %1 to %9 stand for the arguments in the order they were
// given, %n for the count of a counted text.
//
// The translation tools collect every pattern written as UserText("Context", "pattern") or
// CountedUserText("Context", "pattern"), the way they collect Qt's QT_TRANSLATE_NOOP (the
// update script tells lupdate the two names): write the context and the pattern as string
// literals in the call itself, and give the arguments afterwards with With() and Of().
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vellicor {

class UserText {
 public:
  UserText(const char* context, const char* pattern) : context_(context), pattern_(pattern) {}

  // The next %N: text shown as it is (a path, a number, the system's words), never translated.
  UserText& With(std::string verbatim) &;
  UserText&& With(std::string verbatim) &&;
  // The next %N: a text of its own, put into the user's language in turn.
  UserText& With(UserText nested) &;
  UserText&& With(UserText nested) &&;

  const char* Context() const { return context_; }
  const char* Pattern() const { return pattern_; }
  bool IsCounted() const { return counted_; }
  int Count() const { return count_; }

  // `pattern` (this text's own or a translation of it) with each %N replaced by its argument,
  // a nested text as `nested` writes it, and %n by the count. A % before anything else stays.
  std::string Filled(std::string_view pattern,
                     const std::function<std::string(const UserText&)>& nested) const;
  std::string English() const;

 private:
  friend class CountedUserText;
  // A verbatim argument: no pattern of its own.
  explicit UserText(std::string verbatim) : verbatim_(std::move(verbatim)) {}

  const char* context_ = nullptr;
  const char* pattern_ = nullptr;
  std::string verbatim_;
  bool counted_ = false;
  int count_ = 0;
  std::vector<UserText> arguments_;
};

// A text whose words follow a count ("%n Files Renamed."): a translation has one form for each
// plural of its language. English keeps the one pattern for every count.
class CountedUserText {
 public:
  CountedUserText(const char* context, const char* pattern)
      : context_(context), pattern_(pattern) {}

  UserText Of(int count) const;

 private:
  const char* context_;
  const char* pattern_;
};

}  // namespace vellicor
