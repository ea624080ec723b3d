// The main window in a folder of module files, its boxes replaced by a recorder that answers
// as the test says, and its runs journalled in a folder of the test's own.
#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "rename/files/posix_file_services.h"
#include "rename/files/system_calls.h"
#include "rename/journal/journal_folder.h"
#include "tests/support/in_folder.h"
#include "tests/support/named_control.h"
#include "tests/support/rows_of.h"
#include "tests/support/temp_folder.h"
#include "tools/module_fixture.h"
#include "ui/main_window.h"

namespace vellicor::ui::testing {

using Rows = std::vector<std::string>;
using vellicor::testing::InFolder;
using vellicor::testing::NamedControl;
using vellicor::testing::RowsOf;

// Stands in for the boxes: records what each showed and answers as set.
struct BoxRecorder {
  struct Closing {
    std::string text;
    Rows failures;
    bool offered_undo;
  };

  Rows notices;
  Rows errors;
  Rows failures;
  std::vector<Closing> closings;
  std::vector<QWidget*> grabbers_at_error;
  // The failure box, counting from 1, at which the user chooses Skip the Rest; 0: never.
  std::size_t skip_at_failure = 0;
  ClosingAnswer closing_answer = ClosingAnswer::kOk;

  WindowBoxes Boxes() {
    return {[this](const std::string& text) { notices.push_back(text); },
            [this](const std::string& message) {
              errors.push_back(message);
              grabbers_at_error.push_back(QWidget::mouseGrabber());
            },
            [this](const std::string& text) {
              failures.push_back(text);
              return failures.size() == skip_at_failure ? FailureAnswer::kSkipTheRest
                                                        : FailureAnswer::kOk;
            },
            [this](const std::string& text, const Rows& listed, bool offer_undo) {
              closings.push_back({text, listed, offer_undo});
              return offer_undo ? closing_answer : ClosingAnswer::kOk;
            }};
  }
};

class WindowTest : public ::testing::Test {
 protected:
  // a.it and b.it share a title, c.it has its own, d.it has none.
  void SetUp() override {
    fixtures::WriteModule(folder / "b.it", "Space Debris");
    fixtures::WriteModule(folder / "a.it", "Space Debris");
    fixtures::WriteModule(folder / "c.it", "Beyond");
    fixtures::WriteModule(folder / "d.it", "");
    in_folder = std::make_unique<InFolder>(folder.Path());
    form = std::make_unique<MainWindow>(RealSystemCalls(), SystemFileServices(), boxes.Boxes(),
                                        &journals);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  }

  void TearDown() override {
    form.reset();
    in_folder.reset();
  }

  void Press(std::string_view button) {
    QPushButton* control = NamedControl<QPushButton>(*form, button);
    ASSERT_NE(control, nullptr);
    QTest::mouseClick(control, Qt::LeftButton);
  }

  void ClickRow(RowListView* list, int row) {
    list->PublishRows();
    list->scrollTo(list->model()->index(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualRect(list->model()->index(row, 0)).center());
  }

  std::string Path(const std::string& name) const { return folder / name; }

  vellicor::testing::TempFolder folder;
  vellicor::testing::TempFolder state;
  JournalFolder journals{RealSystemCalls(), state / "vellicor"};
  std::unique_ptr<InFolder> in_folder;
  BoxRecorder boxes;
  std::unique_ptr<MainWindow> form;
};

}  // namespace vellicor::ui::testing
