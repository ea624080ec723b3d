// Changes the process's current folder for one test and goes back afterwards,
// also when the test ends early: the window and the folder panel start there.
#pragma once

#include <string>

namespace vellicor::testing {

class InFolder {
 public:
  explicit InFolder(const std::string& folder);
  InFolder(const InFolder&) = delete;
  InFolder& operator=(const InFolder&) = delete;
  ~InFolder();

 private:
  std::string saved_;
};

}  // namespace vellicor::testing
