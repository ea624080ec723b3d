/*
 * Drives the list with mouse, key and tooltip events and checks its selection, its rowChosen
 * signal, its tips and the shortened paths it draws. Appended rows count at once for RowCount and
 * RowText, but they reach the model only when PublishRows is called or the event loop runs. Code
 * that asks the model or the view where a row lies must therefore publish first. The signal
 * reports choices made by the user, while selecting from code stays silent.
 */
#include "ui/row_list_view.h"

#include <gtest/gtest.h>

#include <QHelpEvent>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include "rename/base/errors.h"
#include "ui/path_eliding_delegate.h"

namespace vellicor::ui {
namespace {

class RowListViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    list.resize(300, 200);
    for (const char* row : {"/m/0.it", "/m/1.it", "/m/2.it", "/m/3.it"}) list.AppendRow(row);
    list.show();
    // A failed ASSERT in SetUp keeps the test body from running, so no test sends events to a list
    // that is not yet on the screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
  }

  // Presses and releases the left button on a row, with optional modifiers.
  void ClickRow(int row, Qt::MouseButton button = Qt::LeftButton,
                Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // A row still waiting has no valid index in the model, and so no rectangle to click.
    list.PublishRows();
    const QRect rect = list.visualRect(list.model()->index(row, 0));
    QTest::mouseClick(list.viewport(), button, modifiers, rect.center());
  }

  RowListView list;
  // Must stay declared after list: members are built in order, and the spy connects to the list as
  // it is built.
  QSignalSpy clicks{&list, &RowListView::rowChosen};
};

TEST_F(RowListViewTest, UserSelectionByMouseRunsTheClickOnceWithTheNewRowSelected) {
  int selected_at_click = kNoRow;
  // Reads the selection while the signal is being sent. If the signal came before the selection
  // moved, this would record the old row.
  QObject::connect(&list, &RowListView::rowChosen, [&] { selected_at_click = list.SelectedRow(); });
  ClickRow(2);
  EXPECT_EQ(clicks.count(), 1);
  EXPECT_EQ(selected_at_click, 2);
  // Clicking the selected row links it again.
  ClickRow(2);
  EXPECT_EQ(clicks.count(), 2);
  // Neither Ctrl+click nor a right click takes the selection away or moves it.
  ClickRow(2, Qt::LeftButton, Qt::ControlModifier);
  EXPECT_EQ(list.SelectedRow(), 2);
  ClickRow(0, Qt::RightButton);
  EXPECT_EQ(list.SelectedRow(), 2);
  // Two plain clicks and the Ctrl+click on row 2 make three; the right click adds none.
  EXPECT_EQ(clicks.count(), 3);
}

TEST_F(RowListViewTest, ArrowKeysRunTheClickForEachChangeAndNotAtTheEnd) {
  list.setFocus();
  QTest::keyClick(&list, Qt::Key_Down);  // nothing selected yet: the first row
  EXPECT_EQ(list.SelectedRow(), 0);
  QTest::keyClick(&list, Qt::Key_Down);
  EXPECT_EQ(list.SelectedRow(), 1);
  EXPECT_EQ(clicks.count(), 2);
  // Going from row 1 to row 3 is one change and sends one signal, not one for each row passed.
  QTest::keyClick(&list, Qt::Key_End);
  EXPECT_EQ(list.SelectedRow(), 3);
  QTest::keyClick(&list, Qt::Key_Down);  // already at the last row
  EXPECT_EQ(clicks.count(), 3);
}

TEST_F(RowListViewTest, SelectRowNeverRunsTheClick) {
  list.SelectRow(3);
  EXPECT_EQ(list.SelectedRow(), 3);
  list.SelectRow(4);  // past the last row: none selected
  EXPECT_EQ(list.SelectedRow(), kNoRow);
  list.SelectRow(1);
  list.SelectRow(kNoRow);
  EXPECT_EQ(list.SelectedRow(), kNoRow);
  // Clearing the rows must not send the signal either, as the count below covers it too.
  list.ClearRows();
  EXPECT_EQ(clicks.count(), 0);
}

TEST_F(RowListViewTest, ListOperationsKeepRowsAndSelectionAsTheJobNeeds) {
  list.SelectRow(1);
  list.AppendRow("/m/4.it");
  EXPECT_EQ(list.SelectedRow(), 1);
  list.ReplaceRow(1, "/m/one.IT");
  EXPECT_EQ(list.RowText(1), "/m/one.IT");
  EXPECT_EQ(list.RowCount(), 5);
  // With five rows the valid indexes are 0 to 4, so 5 is the first one past the end. Negative
  // indexes throw as well.
  for (int bad : {-2, -1, 5, 9}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(list.RowText(bad), RowIndexError);
    EXPECT_THROW(list.ReplaceRow(bad, "x"), RowIndexError);
  }
  EXPECT_EQ(list.RowCount(), 5);
  list.ClearRows();
  EXPECT_EQ(list.RowCount(), 0);
  EXPECT_EQ(list.SelectedRow(), kNoRow);
}

TEST_F(RowListViewTest, AHundredThousandRowsReachTheViewInOneInsertAndScroll) {
  list.ClearRows();
  QSignalSpy inserts(list.model(), &QAbstractItemModel::rowsInserted);
  // The byte FF never occurs in UTF-8, so these rows show whether the bytes survive being turned
  // into text for the view.
  std::string row = "/mods/\xFF-not-utf8-";
  for (int i = 0; i < 100000; ++i) list.AppendRow(row + std::to_string(i) + ".it");
  // Both answers are right before the event loop has run, while the view has yet to receive the
  // rows.
  EXPECT_EQ(list.RowCount(), 100000);
  EXPECT_EQ(list.RowText(99999), row + "99999.it");
  QCoreApplication::processEvents();
  // One insert for the whole batch; an insert for each row would count 100000 here.
  EXPECT_EQ(inserts.count(), 1);
  EXPECT_EQ(list.model()->rowCount(), 100000);
  list.SelectRow(99999);
  EXPECT_TRUE(list.viewport()->rect().intersects(list.visualRect(list.model()->index(99999, 0))));
  // The view shows a readable form; the model keeps the bytes.
  EXPECT_EQ(list.model()->index(5, 0).data(ByteRowModel::kBytesRole).toByteArray(),
            QByteArray("/mods/\xFF-not-utf8-5.it"));
}

// The tip that resting on a row gives, or empty when none shows.
QString TipOf(RowListView& list, int row) {
  // A tip left from an earlier call would be taken for this row's. Hiding is not immediate, hence
  // the wait.
  QToolTip::hideText();
  (void)QTest::qWaitFor([] { return !QToolTip::isVisible(); });
  list.PublishRows();
  const QPoint at = list.visualRect(list.model()->index(row, 0)).center();
  QHelpEvent event(QEvent::ToolTip, at, list.viewport()->mapToGlobal(at));
  // Sent straight to the viewport, so the test need not wait for the pointer to rest.
  QCoreApplication::sendEvent(list.viewport(), &event);
  return QToolTip::isVisible() ? QToolTip::text() : QString();
}

TEST_F(RowListViewTest, ARowCutAtTheRightEdgeShowsItsWholeTextAndAMarkedRowItsNote) {
  const std::string long_path = "/m/" + std::string(200, 'x') + "/<b>not bold</b>.it";
  list.AppendRow(long_path);
  EXPECT_TRUE(TipOf(list, 1).isEmpty());
  // The fixture's rows are 0 to 3, so the appended path is row 4.
  const QString whole = TipOf(list, 4);
  EXPECT_TRUE(whole.contains(QString(200, 'x')));
  // The markup in the file name is escaped, so the tip shows the tags as characters instead of
  // making the name bold.
  EXPECT_TRUE(whole.contains("&lt;b&gt;not bold&lt;/b&gt;.it")) << whole.toStdString();
  list.MarkFailed(1, "Not renamed: The disk is full.");
  EXPECT_TRUE(TipOf(list, 1).contains("Not renamed: The disk is full."));
  list.MarkLeftAlone(4);
  // Row 4 is both cut and marked, and one tip must carry the path and the note.
  const QString both = TipOf(list, 4);
  EXPECT_TRUE(both.contains(QString(200, 'x')));
  EXPECT_TRUE(both.contains("Left alone: it keeps its name."));
  list.ClearMarks();
  EXPECT_TRUE(TipOf(list, 1).isEmpty());
}

TEST(ElidedPathTest, TheFolderGivesWayInItsMiddleAndTheFileNameStaysWhole) {
  const QFontMetrics metrics(QApplication::font());
  const QString folder = "/home/user/" + QString(60, 'f') + "/Modules/";
  const QString path = folder + "Space Debris.IT";
  const int name_width = metrics.horizontalAdvance("Space Debris.IT");
  const QString ellipsis(QChar(0x2026));
  struct Case {
    const char* what;
    QString path;
    int width;
    QString starts;
    QString ends;
  };
  // The second case leaves room for the whole name and for a folder as long as "/home/u", the
  // ellipsis and "es/", so only the folder is cut. The third is ten pixels too narrow for the name
  // alone, so the folder goes entirely and the name is cut in its middle. The last has no folder,
  // and its name is cut the same way.
  const Case cases[] = {
      {"fits", "/m/a.it", 1000, "/m/a.it", "/m/a.it"},
      {"folder elided", path, name_width + metrics.horizontalAdvance("/home/u" + ellipsis + "es/"),
       "/home", "/Space Debris.IT"},
      {"name alone wider", path, name_width - 10, "Spa", ".IT"},
      {"no folder", QString(300, 'n') + ".IT", 200, "nnn", ".IT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString shown = ElidedPath(c.path, metrics, c.width);
    EXPECT_LE(metrics.horizontalAdvance(shown), c.width) << shown.toStdString();
    EXPECT_TRUE(shown.startsWith(c.starts)) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(c.ends)) << shown.toStdString();
    // An ellipsis appears exactly when something was cut, so a path that fits must come back
    // unchanged.
    EXPECT_EQ(shown.contains(ellipsis), shown != c.path);
  }
}

TEST_F(RowListViewTest, ALongRowShowsItsFileNameWithinTheListAndAShortOneAsItIs) {
  const std::string long_path = "/home/user/" + std::string(150, 'f') + "/Modules/Zeta Song.IT";
  list.AppendRow(long_path);
  list.PublishRows();
  auto* delegate = qobject_cast<PathElidingDelegate*>(list.itemDelegate());
  ASSERT_NE(delegate, nullptr);
  // Builds the option from the viewport's font and the row's rectangle, so the delegate works out
  // its text for the list's real width.
  const auto shown = [&](int row) {
    QStyleOptionViewItem option;
    option.initFrom(list.viewport());
    option.rect = list.visualRect(list.model()->index(row, 0));
    option.widget = &list;
    return delegate->ShownText(option, list.model()->index(row, 0));
  };
  EXPECT_EQ(shown(1), "/m/1.it");
  const QString cut = shown(4);
  EXPECT_TRUE(cut.startsWith("/home/")) << cut.toStdString();
  EXPECT_TRUE(cut.endsWith("/Modules/Zeta Song.IT")) << cut.toStdString();
  // Strictly less than the viewport's width, so the shortened path does not run to the very edge.
  EXPECT_LT(list.fontMetrics().horizontalAdvance(cut), list.viewport()->width());
}

}  // namespace
}  // namespace vellicor::ui
