/*
 * Tests when ProgressBox shows, repaints, steps aside for a notice and goes away, on a clock the
 * tests move by hand, so nothing waits for real delays. The fixture gives the box a real window as
 * owner, a callback that counts the repaints announced, and that clock. A test opens a Run,
 * advances the clock, calls Report, and then looks at the box, its dialog or the window. The end
 * of the Run's scope is what ends the run.
 */
#include "ui/progress_box/progress_box.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <stdexcept>

#include "ui/progress_box/progress_dialog.h"

namespace vellicor::ui {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

class FakeClock {
 public:
  ProgressBox::Clock AsClock() {
    // The function keeps a pointer to this object, so the clock must outlive the box that reads
    // it.
    return [this] { return now_; };
  }
  void Advance(std::chrono::steady_clock::duration by) { now_ += by; }

 private:
  std::chrono::steady_clock::time_point now_{};
};

class PaintCountingWidget : public QWidget {
 public:
  int paints = 0;

 protected:
  void paintEvent(QPaintEvent*) override { ++paints; }
};

class ProgressBoxTest : public ::testing::Test {
 protected:
  ProgressBoxTest() {
    auto* layout = new QVBoxLayout(&owner_);
    button_ = new QPushButton(QStringLiteral("Press"), &owner_);
    // Made without a parent; addWidget below hands it to owner_, which then deletes it.
    canvas_ = new PaintCountingWidget;
    canvas_->setMinimumSize(50, 50);
    layout->addWidget(button_);
    layout->addWidget(canvas_);
    owner_.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&owner_));
  }

  // A run of `rows` rows, each taking `per_row`; records whether the box showed.
  bool RunShowedBox(int rows, milliseconds per_row) {
    bool showed = false;
    // Lives until the function returns, so a caller that finds the box hidden afterwards is
    // checking what the end of the run did.
    ProgressBox::Run run(box_);
    for (int row = 1; row <= rows; ++row) {
      clock_.Advance(per_row);
      box_.Report(row, rows);
      showed = showed || box_.IsShowing();
    }
    return showed;
  }

  // Sends the click to the native window, not straight to the button, so it takes the path on
  // which a modal dialog blocks input.
  void ClickButtonThroughWindow() {
    QTest::mouseClick(owner_.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      button_->mapTo(&owner_, button_->rect().center()));
  }

  QWidget owner_;
  QPushButton* button_;
  PaintCountingWidget* canvas_;
  FakeClock clock_;
  int repaints_announced_ = 0;
  // How long each repaint takes, on the fake clock.
  milliseconds repaint_cost_{0};
  // Declared last: its callbacks use the counter, the cost and the clock above, which must be
  // built before it and destroyed after it.
  ProgressBox box_{&owner_,
                   [this] {
                     ++repaints_announced_;
                     clock_.Advance(repaint_cost_);
                   },
                   clock_.AsClock()};
};

TEST_F(ProgressBoxTest, ShowsOnlyForRunsLongerThanHalfASecond) {
  struct Case {
    int rows;
    milliseconds per_row;
    bool shows;
  };
  // The limit itself does not count: 1 x 500 ms and 50 x 10 ms both make exactly 500 and stay
  // hidden, while 51 x 10 ms makes 510 and shows. Two rows of 400 ms show at the second report, at
  // 800. With no rows there is no report at all.
  for (const Case& c : {Case{1, milliseconds(500), false}, Case{50, milliseconds(10), false},
                        Case{51, milliseconds(10), true}, Case{2, milliseconds(400), true},
                        Case{0, milliseconds(0), false}}) {
    EXPECT_EQ(RunShowedBox(c.rows, c.per_row), c.shows) << c.rows << " rows";
    EXPECT_FALSE(box_.IsShowing()) << "still showing after the run of " << c.rows << " rows";
  }
}

TEST_F(ProgressBoxTest, ShowsCaptionCountAndBarModallyUntilTheRunEnds) {
  {
    ProgressBox::Run run(box_);
    clock_.Advance(milliseconds(600));
    box_.Report(3, 10);
    ASSERT_TRUE(box_.IsShowing());
    const ProgressDialog& dialog = *box_.Dialog();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Vellicor"));
    EXPECT_EQ(dialog.Text(), QStringLiteral("3 of 10"));
    EXPECT_EQ(dialog.BarValue(), 3);
    EXPECT_EQ(dialog.BarMaximum(), 10);
    EXPECT_EQ(dialog.windowModality(), Qt::ApplicationModal);

    // Repaints cost nothing here, so kRefresh is the whole wait before the next report is drawn.
    clock_.Advance(ProgressBox::kRefresh);
    box_.Report(7, 10);
    EXPECT_EQ(dialog.Text(), QStringLiteral("7 of 10"));
    EXPECT_EQ(dialog.BarValue(), 7);
    EXPECT_TRUE(box_.IsShowing());
  }
  EXPECT_FALSE(box_.IsShowing());
}

// However long a repaint takes, the run gets nine tenths of the time.
TEST_F(ProgressBoxTest, RepaintsLessOftenWhenRepaintingIsSlow) {
  ProgressBox::Run run(box_);
  clock_.Advance(seconds(1));
  repaint_cost_ = milliseconds(50);
  box_.Report(1, 100);
  ASSERT_EQ(repaints_announced_, 1);

  clock_.Advance(ProgressBox::kRefresh);
  box_.Report(2, 100);
  EXPECT_EQ(repaints_announced_, 1) << "repainted after the shortest wait despite slow repaints";
  EXPECT_EQ(box_.Dialog()->Text(), QStringLiteral("1 of 100"));

  // Tops up the wait to 50 ms x kWorkPerRepaint since the first repaint ended. The second report
  // was never drawn, so the text goes from row 1 straight to row 3.
  clock_.Advance(milliseconds(50 * ProgressBox::kWorkPerRepaint) - ProgressBox::kRefresh);
  box_.Report(3, 100);
  EXPECT_EQ(repaints_announced_, 2);
  EXPECT_EQ(box_.Dialog()->Text(), QStringLiteral("3 of 100"));
}

TEST_F(ProgressBoxTest, GoesAwayWhenTheRunEndsWithAnError) {
  try {
    ProgressBox::Run run(box_);
    clock_.Advance(seconds(1));
    box_.Report(1, 2);
    ASSERT_TRUE(box_.IsShowing());
    // Unwinding destroys the Run before the handler is entered, with no call to end it.
    throw std::runtime_error("File not found");
  } catch (const std::runtime_error&) {
  }
  EXPECT_FALSE(box_.IsShowing());
  clock_.Advance(seconds(1));
  box_.Report(2, 2);
  EXPECT_FALSE(box_.IsShowing()) << "a report outside a run showed the box";
}

// Work adds up to 300 + 100 = 400 ms after the first notice, below the limit; with the notice's 10
// seconds it would be far above. Another 200 ms makes 600, and the box shows. After the second
// notice it comes back with its last text, without a new report.
TEST_F(ProgressBoxTest, NoticeHidesTheBoxAndItsWaitDoesNotCountAsWork) {
  ProgressBox::Run run(box_);
  clock_.Advance(milliseconds(300));
  box_.Report(1, 4);
  {
    ProgressBox::NoticePause notice(box_);
    clock_.Advance(seconds(10));
    box_.Report(2, 4);
    EXPECT_FALSE(box_.IsShowing());
  }
  clock_.Advance(milliseconds(100));
  box_.Report(2, 4);
  EXPECT_FALSE(box_.IsShowing()) << "the time the notice was open counted as work";

  clock_.Advance(milliseconds(200));
  box_.Report(3, 4);
  ASSERT_TRUE(box_.IsShowing());
  {
    ProgressBox::NoticePause notice(box_);
    EXPECT_FALSE(box_.IsShowing()) << "the box stayed over the notice";
  }
  EXPECT_TRUE(box_.IsShowing());
  EXPECT_EQ(box_.Dialog()->Text(), QStringLiteral("3 of 4"));
}

TEST_F(ProgressBoxTest, WindowRepaintsButTakesNoInputWhileTheBoxShows) {
  QSignalSpy clicks(button_, &QPushButton::clicked);
  {
    ProgressBox::Run run(box_);
    clock_.Advance(seconds(1));
    box_.Report(1, 3);
    ASSERT_TRUE(box_.IsShowing());

    ClickButtonThroughWindow();
    // Counted after the box is up, so only a paint caused by the next report can raise it. The
    // update() below merely requests that paint.
    const int paints = canvas_->paints;
    canvas_->update();
    clock_.Advance(ProgressBox::kRefresh);
    box_.Report(2, 3);
    EXPECT_GT(canvas_->paints, paints) << "the window did not repaint during the run";
    EXPECT_GT(repaints_announced_, 0) << "the owner was not told before the repaint";
  }
  // Delivers anything still queued, so a click that was only held back until the run's end would
  // be counted too.
  QCoreApplication::processEvents();
  EXPECT_EQ(clicks.count(), 0) << "a click reached the window during the run";

  // The same click now arrives, which shows that the zero above was not a click that missed the
  // button.
  ClickButtonThroughWindow();
  EXPECT_EQ(clicks.count(), 1) << "the window takes no clicks after the run";
}

}  // namespace
}  // namespace vellicor::ui
