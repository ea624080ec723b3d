/*
 * Keeps a text's arguments beside its pattern and puts them in only when the text is written out.
 * With adds them in order, and English fills the pattern, calling itself for nested texts.
 */
#include "rename/base/user_text.h"

namespace vellicor {

UserText& UserText::With(std::string verbatim) & {
  arguments_.push_back(UserText(std::move(verbatim)));
  return *this;
}

// Inside the method the object is an lvalue, so this calls the & overload. The result refers to
// the same object and must not outlive it.
UserText&& UserText::With(std::string verbatim) && { return std::move(With(std::move(verbatim))); }

UserText& UserText::With(UserText nested) & {
  arguments_.push_back(std::move(nested));
  return *this;
}

UserText&& UserText::With(UserText nested) && { return std::move(With(std::move(nested))); }

std::string UserText::Filled(std::string_view pattern,
                             const std::function<std::string(const UserText&)>& nested) const {
  std::string text;
  text.reserve(pattern.size());
  // One pass, so that an argument holding "%2" is never filled in itself.
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    // '\0' stands for the end of the pattern, so a final % is copied as it is.
    const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    // %1 takes arguments_[0]; with one argument given, %2 fails the size test and stays in the
    // text.
    if (c == '%' && next >= '1' && next <= '9' &&
        static_cast<std::size_t>(next - '1') < arguments_.size()) {
      const UserText& argument = arguments_[static_cast<std::size_t>(next - '1')];
      text += argument.pattern_ == nullptr ? argument.verbatim_ : nested(argument);
      ++i;
    } else if (c == '%' && next == 'n' && counted_) {
      text += std::to_string(count_);
      ++i;
    } else {
      text += c;
    }
  }
  return text;
}

std::string UserText::English() const {
  if (pattern_ == nullptr) return verbatim_;
  return Filled(pattern_, [](const UserText& argument) { return argument.English(); });
}

UserText CountedUserText::Of(int count) const {
  UserText text(context_, pattern_);
  text.counted_ = true;
  text.count_ = count;
  return text;
}

}  // namespace vellicor
