// The moves of a run, in the order of their rows, kept compactly: a run of a million files
// holds their paths in two row stores instead of two strings of their own for each.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "rename/base/row_store.h"

namespace vellicor {

class MovePlan {
 public:
  void Add(std::string_view from, std::string_view to) {
    from_.Append(from);
    to_.Append(to);
  }
  std::size_t size() const { return from_.Size(); }
  bool empty() const { return size() == 0; }
  // Only for an entry below size(); safe to call from several threads at once.
  std::string From(std::size_t entry) const { return from_.At(entry); }
  std::string To(std::size_t entry) const { return to_.At(entry); }

 private:
  RowStore from_;
  RowStore to_;
};

}  // namespace vellicor
