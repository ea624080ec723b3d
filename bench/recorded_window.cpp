/*
 * Builds a main window on the real file system whose message boxes append to vectors, then selects
 * a folder and presses buttons by name.
 */
#include "bench/recorded_window.h"

#include <QApplication>
#include <stdexcept>

#include "rename/files/posix_file_services.h"
#include "rename/files/system_calls.h"
#include "tests/support/named_control.h"

namespace vellicor::bench {

using vellicor::testing::NamedControl;

RecordedWindow::RecordedWindow(const std::string& folder, const JournalFolder* journals) {
  // The recorders capture this, so the object must stay at its address while the window lives.
  form_ = std::make_unique<ui::MainWindow>(
      RealSystemCalls(), SystemFileServices(),
      ui::RecordingBoxes([this](const std::string& text) { notices_.push_back(text); },
                         [this](const std::string& message) { errors_.push_back(message); }),
      journals);
  form_->show();
  NamedControl<ui::FolderTree>(*form_, "folderTree")->SetFolder(folder);
  QCoreApplication::processEvents();
  // An empty list would make every later timing meaningless, so construction fails here.
  if (form_->ModuleFiles().RowCount() == 0) throw std::runtime_error("the window lists no modules");
}

RecordedWindow::~RecordedWindow() = default;

void RecordedWindow::Press(const char* button) {
  NamedControl<QPushButton>(*form_, button)->click();
  QCoreApplication::processEvents();
  // errors_ is not emptied between presses, so one recorded error makes each later press throw
  // too.
  if (!errors_.empty()) throw std::runtime_error(std::string(button) + ": " + errors_.back());
}

}  // namespace vellicor::bench
