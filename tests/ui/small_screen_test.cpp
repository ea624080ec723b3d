// The window on a screen of 1280 by 800 pixels at a scale factor of 2, whose available area
// of 640 by 400 is smaller than the form's window: the window fits, the form scaled down.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include "tests/ui/window_fixture.h"
#include "ui/form_scaling.h"

namespace vellicor::ui {
namespace {

using testing::NamedControl;

using SmallScreenTest = testing::WindowTest;

TEST_F(SmallScreenTest, TheWindowFitsTheAvailableAreaWithTheWholeFormScaledDown) {
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  ASSERT_EQ(available.size(), QSize(640, 400)) << "run with the small screen at scale factor 2";
  // 615 by 480 scaled by 400 / 480, in proportion.
  EXPECT_EQ(form->frameGeometry(), QRect(0, 0, 512, 400));
  auto* scroll_area = NamedControl<QScrollArea>(*form, "scrollArea");
  EXPECT_FALSE(scroll_area->horizontalScrollBar()->isVisible());
  EXPECT_FALSE(scroll_area->verticalScrollBar()->isVisible());
  const int dpi = qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY());
  EXPECT_LT(form->font().pixelSize(), ScaledFontHeight(kMainWindowDescription, dpi));
  const QRect viewport = scroll_area->viewport()->rect();
  for (const auto& control : kMainWindowControls) {
    SCOPED_TRACE(control.name);
    EXPECT_TRUE(viewport.contains(NamedControl(*form, control.name)->geometry()));
  }
  // Made larger by the user, it grows as on any screen.
  form->resize(640, 400);
  QCoreApplication::processEvents();
  EXPECT_EQ(scroll_area->widget()->size(), scroll_area->viewport()->size());
}

}  // namespace
}  // namespace vellicor::ui

int main(int argc, char** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen:configfile=" VELLICOR_SMALL_SCREEN, 1);
  ::setenv("QT_SCALE_FACTOR", "2", 1);
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
