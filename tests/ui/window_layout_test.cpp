// The window's layout beyond the form's rectangles: the lists' labels where there is room,
// no control over another, and the rows' texts in line whether or not they are marked.
#include <gtest/gtest.h>

#include <QLabel>
#include <QScrollArea>
#include <QTest>
#include <vector>

#include "tests/support/named_control.h"
#include "tests/ui/window_fixture.h"

namespace vellicor::ui {
namespace {

using testing::Rows;
using vellicor::testing::NamedControl;

// Resizes the window or runs a job in it, then reads the geometry, labels and icons that result.
// Controls are looked up by object name, and each measurement is taken after pending events are
// handled or the rows are published, so that it reflects the finished layout. Heights measured in
// the small window serve as the lower bound for the large one.
class WindowLayoutTest : public testing::WindowTest {
 protected:
  void Resize(int width, int height) {
    form->resize(width, height);
    // Lets the layout work queued by the resize finish; geometry read before that could be the old
    // one.
    QCoreApplication::processEvents();
  }
  // A label is named after its list: "sources" has "sourcesLabel".
  QLabel* LabelOf(const char* list) {
    return NamedControl<QLabel>(*form, std::string(list) + "Label");
  }
};

TEST_F(WindowLayoutTest, EachListShowsItsNameAboveItWhereTheWindowHasRoomForIt) {
  // At the form's own size, or smaller, the form as drawn: no labels.
  Resize(200, 150);
  // Filled in the order sources, newNames, which the indexes in the table below rely on.
  std::vector<int> form_heights;
  for (const char* list : {"sources", "newNames"}) {
    ASSERT_NE(LabelOf(list), nullptr) << list;
    EXPECT_FALSE(LabelOf(list)->isVisible()) << list;
    form_heights.push_back(NamedControl(*form, list)->height());
  }
  Resize(1000, 800);
  const struct {
    const char* list;
    const char* name;
    int form_height;
  } cases[] = {{"sources", "Files to be renamed", form_heights[0]},
               {"newNames", "New file names", form_heights[1]}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.list);
    QLabel* label = LabelOf(c.list);
    QWidget* list = NamedControl(*form, c.list);
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->text(), c.name);
    EXPECT_EQ(label->text(), list->accessibleName());
    EXPECT_EQ(label->buddy(), list);
    // QRect's bottom is top + height - 1, so a label at 10 with height 20 ends at 29 and its list
    // starts at 30, without gap or overlap.
    EXPECT_EQ(label->geometry().bottom() + 1, list->geometry().top());
    EXPECT_EQ(label->geometry().left(), list->geometry().left());
    // The label's room must not be taken from the list's height.
    EXPECT_GE(list->height(), c.form_height);
  }
}

TEST_F(WindowLayoutTest, NoControlOrLabelStandsOverAnotherAtAnySize) {
  for (const QSize size : {QSize(615, 480), QSize(1000, 800), QSize(700, 1000), QSize(1400, 520)}) {
    Resize(size.width(), size.height());
    SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
    std::vector<QWidget*> shown;
    // Direct children share one parent, so their rectangles are in the same coordinates and can be
    // compared.
    for (QWidget* child : NamedControl<QScrollArea>(*form, "scrollArea")
                              ->widget()
                              ->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (child->isVisible()) shown.push_back(child);
    }
    // Without this, a window showing few or no children would pass the pair check unnoticed.
    ASSERT_GE(shown.size(), kMainWindowControls.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
      // Starting at i + 1 compares each pair once and no control with itself.
      for (std::size_t j = i + 1; j < shown.size(); ++j) {
        EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry()))
            << shown[i]->objectName().toStdString() << " and "
            << shown[j]->objectName().toStdString();
      }
    }
  }
}

TEST_F(WindowLayoutTest, UnmarkedRowsStandAsFarInAsMarkedOnes) {
  // d.it keeps its name: marked left alone; the others are renamed, unmarked.
  Press("add");
  Press("generateList");
  Press("renameAll");
  auto* list = NamedControl<RowListView>(*form, "sources");
  list->PublishRows();
  ASSERT_EQ(list->MarkOf(3), RowMark::kLeftAlone);
  ASSERT_EQ(list->MarkOf(0), RowMark::kNone);
  const auto icon_width = [&](int row) {
    const auto icon = list->model()->index(row, 0).data(Qt::DecorationRole).value<QIcon>();
    return icon.actualSize(list->iconSize()).width();
  };
  // Rules out two missing icons, whose equal widths would satisfy the comparison below.
  EXPECT_GT(icon_width(3), 0);
  EXPECT_EQ(icon_width(0), icon_width(3));
}

}  // namespace
}  // namespace vellicor::ui
