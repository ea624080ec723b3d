#include "ui/folder_panel/list_view.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStringList>
#include <QToolTip>

namespace vellicor::ui {

ListView::ListView(QWidget* parent) : QListView(parent) {}

bool ListView::event(QEvent* event) {
  const bool handled = QListView::event(event);
  switch (event->type()) {
    case QEvent::Paint:
      // The frame around the rows has just been drawn; the rows' own area is the viewport's.
      if (hasFocus()) {
        QPainter painter(this);
        constexpr int kWidth = 2;
        painter.setPen(QPen(palette().color(QPalette::Highlight), kWidth));
        painter.drawRect(
            QRectF(rect()).adjusted(kWidth / 2.0, kWidth / 2.0, -kWidth / 2.0, -kWidth / 2.0));
      }
      break;
    case QEvent::FocusIn:
    case QEvent::FocusOut: update(); break;
    default: break;
  }
  return handled;
}

bool ListView::viewportEvent(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QListView::viewportEvent(event);
  const auto* help = static_cast<QHelpEvent*>(event);
  const QModelIndex index = indexAt(help->pos());
  QStringList lines;
  if (index.isValid()) {
    if (sizeHintForIndex(index).width() > viewport()->width()) {
      lines.append(index.data(Qt::DisplayRole).toString());
    }
    const QString note = index.data(Qt::ToolTipRole).toString();
    if (!note.isEmpty()) lines.append(note);
  }
  if (lines.isEmpty()) {
    QToolTip::hideText();
    return true;
  }
  // Escaped, since a name may hold anything that looks like markup, and kept as it is: a
  // path is one line however long, with every space of its own.
  const QString text = lines.join(QLatin1Char('\n')).toHtmlEscaped();
  QToolTip::showText(help->globalPos(),
                     QStringLiteral("<p style='white-space:pre'>") + text + QStringLiteral("</p>"),
                     viewport(), visualRect(index));
  return true;
}

}  // namespace vellicor::ui
