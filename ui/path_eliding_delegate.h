// How a list row shows a path wider than the list: the folder elided in its middle, so that
// the file name, the part that tells the rows apart, always shows. Only the rows painted are
// measured, so a list of 100,000 rows costs no more than one of ten.
#pragma once

#include <QFontMetrics>
#include <QString>
#include <QStyledItemDelegate>

namespace vellicor::ui {

// `path` as it fits `width` pixels: whole when it fits, else its folder elided in the middle
// before the whole file name, else the file name alone elided in its middle.
QString ElidedPath(const QString& path, const QFontMetrics& metrics, int width);

class PathElidingDelegate final : public QStyledItemDelegate {
  Q_OBJECT

 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // The text that the row of `index` shows when painted with `option`.
  QString ShownText(const QStyleOptionViewItem& option, const QModelIndex& index) const;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;

 private:
  // The option as the style paints the row, its text elided to the room it has.
  QStyleOptionViewItem PaintedOption(const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const;
};

}  // namespace vellicor::ui
