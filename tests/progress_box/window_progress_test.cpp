// The progress box inside the main window: long runs of Generate List and
// Rename All Files show it, short ones do not, and notices never sit under it.
#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

#include "rename/files/file_services.h"
#include "rename/files/system_calls.h"
#include "tests/support/named_control.h"
#include "ui/main_window.h"
#include "ui/progress_box/progress_dialog.h"

namespace vellicor::ui {
namespace {

using vellicor::testing::NamedControl;

bool ProgressBoxShowing() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (qobject_cast<ProgressDialog*>(widget) != nullptr && widget->isVisible()) return true;
  }
  return false;
}

// Files that take `per_file` to open or move, each titled after its name;
// the move to `refused_target` fails. Like a disk that serves one request
// after the other, it opens one file at a time, so that a run's length does
// not depend on how many threads read. The titles are read away from the
// window's thread, the moves on it: it records whether the progress box was
// showing at each move.
class SlowFiles final : public FileServices {
 public:
  std::chrono::milliseconds per_file{0};
  std::string refused_target;
  std::vector<bool> box_showing;

  Result<Handle, IoFault> OpenForReading(const std::string& path) override {
    const std::lock_guard lock(mutex_);
    std::this_thread::sleep_for(per_file);
    titles_.push_back(path.substr(path.rfind('/') + 1, 6));
    return static_cast<Handle>(titles_.size() - 1);
  }
  Result<std::size_t, IoFault> ReadAt(Handle file, std::span<std::byte> into,
                                      std::uint64_t offset) override {
    const std::lock_guard lock(mutex_);
    std::string header = "IMPM" + titles_[static_cast<std::size_t>(file)];
    header.resize(std::max<std::size_t>(header.size(), offset + into.size()));
    std::memcpy(into.data(), header.data() + offset, into.size());
    return into.size();
  }
  Result<void, IoFault> Close(Handle) override { return {}; }
  Status MoveWithoutReplacing(const std::string&, const std::string& to) override {
    box_showing.push_back(ProgressBoxShowing());
    std::this_thread::sleep_for(per_file);
    if (to == refused_target) return SystemError{EEXIST};
    return {};
  }
  // The files are not there to be looked at: nothing was examined, so nothing stops a move.
  Result<OpenedFolder, SystemError> OpenFolder(const std::string&) override {
    return OpenedFolder{.handle = 0, .status = {}};
  }
  Result<EntryStatus, SystemError> StatusIn(Handle, const std::string&) override {
    return SystemError{ENOENT};
  }
  Status MoveWithoutReplacingAt(const NameInFolder& from, const NameInFolder& to) override {
    return MoveWithoutReplacing(from.path, to.path);
  }

 private:
  std::mutex mutex_;
  std::vector<std::string> titles_;
};

// When the progress box appeared, each time.
class BoxAppearances final : public QObject {
 public:
  BoxAppearances() { qApp->installEventFilter(this); }
  ~BoxAppearances() override { qApp->removeEventFilter(this); }

  std::vector<std::chrono::steady_clock::time_point> times;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && qobject_cast<ProgressDialog*>(watched) != nullptr) {
      times.push_back(std::chrono::steady_clock::now());
    }
    return false;
  }
};

class WindowProgressTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<MainWindow>(
        RealSystemCalls(), files,
        RecordingBoxes(
            [this](const std::string& text) {
              notices.push_back(text);
              box_over_notice = box_over_notice || ProgressBoxShowing();
            },
            [this](const std::string& message) { errors.push_back(message); }));
    form->show();
    appearances = std::make_unique<BoxAppearances>();
    for (int row = 0; row < kRows; ++row) {
      form->Sources().AppendRow("/mods/t" + std::to_string(10000 + row) + ".it");
    }
  }

  static int CountShowing(const std::vector<bool>& showing) {
    return static_cast<int>(std::count(showing.begin(), showing.end(), true));
  }

  static constexpr int kRows = 120;
  SlowFiles files;
  std::unique_ptr<MainWindow> form;
  std::unique_ptr<BoxAppearances> appearances;
  std::vector<std::string> notices;
  std::vector<std::string> errors;
  bool box_over_notice = false;
};

TEST_F(WindowProgressTest, QuickRunsNeverShowTheBox) {
  NamedControl<QPushButton>(*form, "generateList")->click();
  NamedControl<QPushButton>(*form, "renameAll")->click();
  EXPECT_TRUE(appearances->times.empty());
  EXPECT_EQ(CountShowing(files.box_showing), 0);
  EXPECT_FALSE(ProgressBoxShowing());
  EXPECT_EQ(form->NewNames().RowCount(), kRows);
  EXPECT_EQ(notices, std::vector<std::string>{"120 Files Renamed."});
  EXPECT_TRUE(errors.empty());
}

// 120 rows of 6 ms: the box shows after half a second, for both runs; the
// failed move's notice comes after that and finds the box hidden.
TEST_F(WindowProgressTest, LongRunsShowTheBoxUntilTheyEndAndNeverOverANotice) {
  files.per_file = std::chrono::milliseconds(6);
  files.refused_target = "/mods/t10110.IT";

  const auto start = std::chrono::steady_clock::now();
  NamedControl<QPushButton>(*form, "generateList")->click();
  ASSERT_EQ(appearances->times.size(), 1u) << "the box did not show for a long run";
  EXPECT_GE(appearances->times[0] - start, ProgressBox::kDelay)
      << "the box showed before half a second";
  EXPECT_FALSE(ProgressBoxShowing()) << "the box stayed after the run";
  EXPECT_EQ(form->NewNames().RowCount(), kRows);
  EXPECT_EQ(form->NewNames().RowText(0), "/mods/t10000.IT");

  files.box_showing.clear();
  NamedControl<QPushButton>(*form, "renameAll")->click();
  ASSERT_EQ(files.box_showing.size(), std::size_t{kRows});
  EXPECT_TRUE(files.box_showing.back()) << "the box did not come back after the notice";
  EXPECT_FALSE(ProgressBoxShowing());
  EXPECT_FALSE(box_over_notice) << "a notice was shown while the box was showing";
  EXPECT_EQ(notices,
            (std::vector<std::string>{"Error Converting /mods/t10110.it InTo /mods/t10110.IT\r"
                                      "A file or folder of that name exists.",
                                      "119 Files Renamed."}));
  EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace vellicor::ui
