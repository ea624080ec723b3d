// The main window as the benchmarks drive it: shown offscreen, showing a
// folder, its notice and error boxes replaced by recorders that return at once.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/main_window.h"

namespace vellicor::bench {

class RecordedWindow {
 public:
  // journals: where Rename All Files journals its run; nullptr: nowhere.
  explicit RecordedWindow(const std::string& folder, const JournalFolder* journals = nullptr);
  ~RecordedWindow();

  // Clicks the button and waits until the window has repainted. Throws when
  // the handler ended in the error box: a failed run measures nothing.
  void Press(const char* button);

  ui::MainWindow& Form() { return *form_; }
  const std::vector<std::string>& Notices() const { return notices_; }

 private:
  std::vector<std::string> notices_;
  std::vector<std::string> errors_;
  std::unique_ptr<ui::MainWindow> form_;
};

}  // namespace vellicor::bench
