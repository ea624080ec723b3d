/*
 * Painting and ShownText share PaintedOption, which fills a copy of the style option from the
 * model, cuts the row to the viewport and replaces its text with what ElidedPath fits into the
 * remaining width. The style draws that copy, so the model keeps the whole path.
 */
#include "ui/path_eliding_delegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <algorithm>

#include "rename/base/row_list.h"

namespace vellicor::ui {

QString ElidedPath(const QString& path, const QFontMetrics& metrics, int width) {
  if (metrics.horizontalAdvance(path) <= width) return path;
  // Without a separator this is -1, which makes the name the whole path and leaves the folder
  // empty. Otherwise the folder keeps its trailing separator.
  const qsizetype separator = path.lastIndexOf(QLatin1Char(kFolderSeparator));
  const QString name = path.mid(separator + 1);
  const QString folder = path.left(separator + 1);
  const int name_width = metrics.horizontalAdvance(name);
  const int ellipsis_width = metrics.horizontalAdvance(QChar(0x2026));
  if (folder.isEmpty() || name_width + ellipsis_width >= width) {
    return metrics.elidedText(name, Qt::ElideMiddle, width);
  }
  // Kerning across the join can add a pixel or two; the folder gives them up.
  for (int folder_width = width - name_width; folder_width > 0; --folder_width) {
    // With a width of 200 and a name of 80, the folder first gets 120; if the joined text measures
    // 201, the next try gives it 119.
    QString shown = metrics.elidedText(folder, Qt::ElideMiddle, folder_width) + name;
    if (metrics.horizontalAdvance(shown) <= width) return shown;
  }
  return metrics.elidedText(name, Qt::ElideMiddle, width);
}

QStyleOptionViewItem PathElidingDelegate::PaintedOption(const QStyleOptionViewItem& option,
                                                        const QModelIndex& index) const {
  QStyleOptionViewItem painted = option;
  initStyleOption(&painted, index);
  // A list gives a row as wide as its whole text; what shows of it is what the viewport has.
  if (const auto* view = qobject_cast<const QAbstractItemView*>(painted.widget)) {
    // This comes before the style is asked for the text's rectangle, which is derived from this
    // one. min() only narrows: a right edge of 900 in a viewport ending at 299 becomes 299.
    painted.rect.setRight(std::min(painted.rect.right(), view->viewport()->rect().right()));
  }
  const QStyle* style = painted.widget != nullptr ? painted.widget->style() : QApplication::style();
  const QRect text_rect =
      style->subElementRect(QStyle::SE_ItemViewItemText, &painted, painted.widget);
  // The style's own margin inside the text's rectangle, on both sides.
  const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, painted.widget) + 1;
  // A rectangle of 200 with a margin of 3 leaves 194. Without the subtraction the style could
  // shorten the text again and cut into the file name.
  painted.text = ElidedPath(painted.text, painted.fontMetrics, text_rect.width() - 2 * margin);
  return painted;
}

QString PathElidingDelegate::ShownText(const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const {
  return PaintedOption(option, index).text;
}

void PathElidingDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
  const QStyleOptionViewItem painted = PaintedOption(option, index);
  const QStyle* style = painted.widget != nullptr ? painted.widget->style() : QApplication::style();
  // Drawn directly, because the base class's paint() would run initStyleOption again and bring
  // back the whole path.
  style->drawControl(QStyle::CE_ItemViewItem, &painted, painter, painted.widget);
}

}  // namespace vellicor::ui
