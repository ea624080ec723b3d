// The progress box inside the main window: long runs of Generate List and
// Rename All Files show it, short ones do not, and notices never sit under it.
#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <thread>

#include "rename/file_services.h"
#include "ui/progress_box/progress_dialog.h"
#include "ui/tform1.h"

namespace vellicor::ui {
namespace {

bool ProgressBoxShowing() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (qobject_cast<ProgressDialog*>(widget) != nullptr && widget->isVisible()) return true;
  }
  return false;
}

// Files that take `per_file` to open or move, each titled after its name;
// the move to `refused_target` fails. Records whether the progress box was
// showing at each call.
class SlowFiles final : public FileServices {
 public:
  std::chrono::milliseconds per_file{0};
  std::string refused_target;
  std::vector<bool> box_showing;

  std::variant<Handle, IoFault> OpenForReading(const std::string& path) override {
    Wait();
    titles_.push_back(path.substr(path.rfind('/') + 1, 6));
    return static_cast<Handle>(titles_.size() - 1);
  }
  std::variant<std::size_t, IoFault> ReadAt(Handle file, std::span<std::byte> into,
                                            std::uint64_t offset) override {
    std::string header = "IMPM" + titles_[static_cast<std::size_t>(file)];
    header.resize(std::max<std::size_t>(header.size(), offset + into.size()));
    std::memcpy(into.data(), header.data() + offset, into.size());
    return into.size();
  }
  std::variant<std::monostate, IoFault> Close(Handle) override { return std::monostate{}; }
  int MoveWithoutReplacing(const std::string&, const std::string& to) override {
    Wait();
    return to == refused_target ? EEXIST : 0;
  }

 private:
  void Wait() {
    box_showing.push_back(ProgressBoxShowing());
    std::this_thread::sleep_for(per_file);
  }
  std::vector<std::string> titles_;
};

class WindowProgressTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<TForm1>(
        files,
        [this](const std::string& text) {
          notices.push_back(text);
          box_over_notice = box_over_notice || ProgressBoxShowing();
        },
        [this](const std::string& message) { errors.push_back(message); });
    form->show();
    for (int row = 0; row < kRows; ++row) {
      form->ListBox1().AppendRow("/mods/t" + std::to_string(10000 + row) + ".it");
    }
  }

  static int CountShowing(const std::vector<bool>& showing) {
    return static_cast<int>(std::count(showing.begin(), showing.end(), true));
  }

  static constexpr int kRows = 120;
  SlowFiles files;
  std::unique_ptr<TForm1> form;
  std::vector<std::string> notices;
  std::vector<std::string> errors;
  bool box_over_notice = false;
};

TEST_F(WindowProgressTest, QuickRunsNeverShowTheBox) {
  form->Button("Button4")->click();
  form->Button("Button6")->click();
  EXPECT_EQ(CountShowing(files.box_showing), 0);
  EXPECT_FALSE(ProgressBoxShowing());
  EXPECT_EQ(form->ListBox2().RowCount(), kRows);
  EXPECT_EQ(notices, std::vector<std::string>{"120 Files Renamed."});
  EXPECT_TRUE(errors.empty());
}

// 120 rows of 6 ms: the box shows from about row 85 on, for both runs; the
// failed move's notice comes after that and finds the box hidden.
TEST_F(WindowProgressTest, LongRunsShowTheBoxUntilTheyEndAndNeverOverANotice) {
  files.per_file = std::chrono::milliseconds(6);
  files.refused_target = "/mods/t10110.IT";

  form->Button("Button4")->click();
  ASSERT_EQ(files.box_showing.size(), std::size_t{kRows});
  EXPECT_FALSE(files.box_showing[10]) << "the box showed before half a second";
  EXPECT_TRUE(files.box_showing.back()) << "the box did not show for a long run";
  EXPECT_FALSE(ProgressBoxShowing()) << "the box stayed after the run";
  EXPECT_EQ(form->ListBox2().RowCount(), kRows);
  EXPECT_EQ(form->ListBox2().RowText(0), "/mods/t10000.IT");

  files.box_showing.clear();
  form->Button("Button6")->click();
  ASSERT_EQ(files.box_showing.size(), std::size_t{kRows});
  EXPECT_TRUE(files.box_showing.back()) << "the box did not come back after the notice";
  EXPECT_FALSE(ProgressBoxShowing());
  EXPECT_FALSE(box_over_notice) << "a notice was shown while the box was showing";
  EXPECT_EQ(notices,
            (std::vector<std::string>{"Error Converting /mods/t10110.it InTo /mods/t10110.IT",
                                      "119 Files Renamed."}));
  EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace vellicor::ui
