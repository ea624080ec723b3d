// Paths longer than the lists are wide: each row shows its file name, and its tip the whole
// path; the drive box shows its entry whole or tells it in its hint.
#include <gtest/gtest.h>

#include <QCursor>
#include <QEnterEvent>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>
#include <filesystem>
#include <memory>

#include "tests/support/scoped_environment.h"
#include "tests/ui/window_fixture.h"
#include "ui/folder_panel/volume_selector.h"
#include "ui/path_eliding_delegate.h"

namespace vellicor::ui {
namespace {

using testing::Rows;
using testing::RowsOf;

class WindowLongPathsTest : public testing::WindowTest {
 protected:
  // A folder of about 130 characters holding two module files.
  // The home folder lies there too, so the drive box's first entry is as long.
  void SetUp() override {
    deep = folder / (std::string(60, 'd') + "/" + std::string(50, 'e') + "/Modules");
    std::filesystem::create_directories(deep);
    home = std::make_unique<vellicor::testing::ScopedEnvironment>("HOME", deep);
    testing::WindowTest::SetUp();
    fixtures::WriteModule(deep + "/a.it", "Zeta Song");
    fixtures::WriteModule(deep + "/b.it", "Omega");
  }

  RowListView* List(const char* name) { return form->findChild<RowListView*>(name); }

  // The text the row shows as the list paints it.
  static QString Shown(RowListView* list, int row) {
    list->PublishRows();
    const QModelIndex index = list->model()->index(row, 0);
    QStyleOptionViewItem option;
    option.initFrom(list->viewport());
    option.rect = list->visualRect(index);
    option.widget = list;
    return qobject_cast<PathElidingDelegate*>(list->itemDelegate())->ShownText(option, index);
  }

  // The tip that resting on the row gives, or empty when none shows.
  static QString TipOf(RowListView* list, int row) {
    QToolTip::hideText();
    (void)QTest::qWaitFor([] { return !QToolTip::isVisible(); });
    list->PublishRows();
    const QPoint at = list->visualRect(list->model()->index(row, 0)).center();
    QHelpEvent event(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(list->viewport(), &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
  }

  std::string deep;
  std::unique_ptr<vellicor::testing::ScopedEnvironment> home;
};

TEST_F(WindowLongPathsTest, BothListsShowTheFileNamesAndTheTipsTheWholePaths) {
  ASSERT_GT(deep.size(), 130u);
  form->Sources().AppendRow(deep + "/a.it");
  form->Sources().AppendRow(deep + "/b.it");
  Press("generateList");
  ASSERT_EQ(RowsOf(form->NewNames()), (Rows{deep + "/Zeta Song.IT", deep + "/Omega.IT"}));
  const struct {
    const char* list;
    const char* name;
    std::string path;
  } cases[] = {{"sources", "/a.it", deep + "/a.it"},
               {"newNames", "/Zeta Song.IT", deep + "/Zeta Song.IT"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.list);
    RowListView* list = List(c.list);
    ASSERT_NE(list, nullptr);
    const QString shown = Shown(list, 0);
    EXPECT_TRUE(shown.endsWith(c.name)) << shown.toStdString();
    EXPECT_LT(list->fontMetrics().horizontalAdvance(shown), list->viewport()->width());
    EXPECT_TRUE(TipOf(list, 0).contains(QString::fromStdString(c.path)))
        << TipOf(list, 0).toStdString();
  }
}

TEST_F(WindowLongPathsTest, TheDriveBoxElidesALongEntryAndItsHintTellsItWhole) {
  auto* drives = form->findChild<VolumeSelector*>("volumeSelector");
  ASSERT_NE(drives, nullptr);
  drives->setCurrentIndex(0);
  const QString whole = drives->currentText();
  ASSERT_TRUE(whole.contains(QString::fromStdString(deep))) << whole.toStdString();
  const QString shown = drives->ShownText();
  EXPECT_NE(shown, whole);
  EXPECT_LT(drives->fontMetrics().horizontalAdvance(shown), drives->width());
  EXPECT_TRUE(shown.startsWith("Home (")) << shown.toStdString();
  // The pointer rests outside the window, so only the event sent here counts.
  QCursor::setPos(form->mapToGlobal(QPoint(form->width() + 50, form->height() + 50)));
  QCoreApplication::processEvents();
  QEnterEvent enter(QPointF(2, 2), drives->mapTo(form.get(), QPointF(2, 2)),
                    drives->mapToGlobal(QPointF(2, 2)));
  QCoreApplication::sendEvent(drives, &enter);
  QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 2000);
  EXPECT_EQ(QToolTip::text(), "Changes The Drive\n" + whole);
  // The list that drops down shows every entry whole.
  EXPECT_GE(drives->view()->minimumWidth(), drives->fontMetrics().horizontalAdvance(whole));
}

}  // namespace
}  // namespace vellicor::ui
