#include "ui/row_list_view.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <new>
#include <stdexcept>

#include "rename/base/errors.h"
#include "ui/path_eliding_delegate.h"

namespace vellicor::ui {

RowListView::RowListView(QWidget* parent) : ListView(parent) {
  setModel(&model_);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setUniformItemSizes(true);
  setLayoutMode(QListView::SinglePass);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // A row wider than the list shows its file name and as much of its folder as fits (its
  // tip shows it whole): no horizontal scrolling, and the style elides nothing itself.
  setItemDelegate(new PathElidingDelegate(this));
  setTextElideMode(Qt::ElideNone);
  setWordWrap(false);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  model_.SetMarkLook(style()->standardIcon(QStyle::SP_MessageBoxWarning),
                     style()->standardIcon(QStyle::SP_MessageBoxInformation),
                     QCoreApplication::translate("MainWindow", "Left alone: it keeps its name."));
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
    if (user_input_) user_changed_selection_ = true;
  });
}

int RowListView::RowCount() const { return model_.Count(); }

std::string RowListView::RowText(int row) const {
  if (!IsRow(row)) throw RowIndexError();
  return model_.At(row);
}

void RowListView::AppendRow(const std::string& text) {
  try {
    model_.Append(text);
  } catch (const std::bad_alloc&) {
    throw RowInsertError();
  } catch (const std::length_error&) {
    throw RowInsertError();
  }
}

void RowListView::ClearRows() {
  user_changed_selection_ = false;
  model_.Clear();
}

void RowListView::ReplaceRow(int row, const std::string& text) {
  if (!IsRow(row)) throw RowIndexError();
  try {
    model_.Replace(row, text);
  } catch (const std::bad_alloc&) {
    throw RowInsertError();
  }
}

void RowListView::RemoveRow(int row) {
  if (IsRow(row)) model_.Remove(row);
}

int RowListView::SelectedRow() const {
  const QModelIndexList selected = selectionModel()->selectedIndexes();
  return selected.isEmpty() ? kNoRow : selected.first().row();
}

void RowListView::SelectRow(int row) {
  if (!IsRow(row)) {
    selectionModel()->clearSelection();
    return;
  }
  model_.Publish();
  const QModelIndex index = model_.index(row);
  selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
  scrollTo(index);
}

QItemSelectionModel::SelectionFlags RowListView::selectionCommand(const QModelIndex& index,
                                                                  const QEvent* event) const {
  // One row stays selected once chosen: no Ctrl+click or Ctrl+Space toggles it
  // off, and neither a click below the last row nor a right click moves it.
  if (!index.isValid()) return QItemSelectionModel::NoUpdate;
  if (event != nullptr &&
      (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease ||
       event->type() == QEvent::MouseButtonDblClick || event->type() == QEvent::MouseMove)) {
    const auto* mouse = static_cast<const QMouseEvent*>(event);
    const Qt::MouseButtons buttons =
        event->type() == QEvent::MouseMove ? mouse->buttons() : Qt::MouseButtons(mouse->button());
    if (!(buttons & Qt::LeftButton)) return QItemSelectionModel::NoUpdate;
  }
  const auto command = ListView::selectionCommand(index, event);
  if (command == QItemSelectionModel::NoUpdate) return command;
  return QItemSelectionModel::ClearAndSelect;
}

void RowListView::mousePressEvent(QMouseEvent* event) {
  model_.Publish();
  pressed_on_row_ =
      event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid();
  user_input_ = true;
  ListView::mousePressEvent(event);
}

void RowListView::mouseReleaseEvent(QMouseEvent* event) {
  ListView::mouseReleaseEvent(event);
  user_input_ = false;
  const bool click = pressed_on_row_ && event->button() == Qt::LeftButton;
  pressed_on_row_ = false;
  user_changed_selection_ = false;
  // Runs after the button is up, so the handler never runs under a mouse
  // grab; a click on the selected row runs it too, to link that row again.
  if (click && SelectedRow() != kNoRow) emit rowChosen();
}

void RowListView::keyPressEvent(QKeyEvent* event) {
  model_.Publish();
  user_input_ = true;
  user_changed_selection_ = false;
  const QModelIndex current = currentIndex();
  const bool arrow = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
  if (arrow && SelectedRow() == kNoRow && current.isValid()) {
    // With no row selected, the first arrow key selects the row the cursor
    // stands on instead of moving past it.
    selectionModel()->select(current, QItemSelectionModel::ClearAndSelect);
  } else {
    ListView::keyPressEvent(event);
  }
  user_input_ = false;
  const bool changed = user_changed_selection_;
  user_changed_selection_ = false;
  if (changed && SelectedRow() != kNoRow) emit rowChosen();
}

void RowListView::changeEvent(QEvent* event) {
  ListView::changeEvent(event);
  // A mark's icon is one line high, so a marked row is as high as any other.
  if (event->type() == QEvent::FontChange) {
    const int line = fontMetrics().height();
    setIconSize(QSize(line, line));
  }
}

}  // namespace vellicor::ui
