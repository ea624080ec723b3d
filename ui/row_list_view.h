// A plain list of byte-string rows with one selected row: the source list and
// the new-name list. rowChosen() tells of a change of selection by the user, by
// the mouse or the keyboard, once the list has the new selected row; nothing
// that the program does through the RowList operations emits it.
#pragma once

#include "rename/base/row_list.h"
#include "ui/byte_row_model.h"
#include "ui/folder_panel/list_view.h"

namespace vellicor::ui {

class RowListView final : public ListView, public RowList {
  Q_OBJECT

 public:
  explicit RowListView(QWidget* parent = nullptr);

  int RowCount() const override;
  std::string RowText(int row) const override;
  void AppendRow(const std::string& text) override;
  void ClearRows() override;
  void ReplaceRow(int row, const std::string& text) override;
  void RemoveRow(int row) override;
  int SelectedRow() const override;
  void SelectRow(int row) override;

  // Brings the view up to date with the rows appended so far.
  void PublishRows() { model_.Publish(); }

  // What became of a row's file in the last run; ClearRows takes the marks away too.
  void MarkFailed(int row, const QString& note) { model_.MarkFailed(row, note); }
  void MarkLeftAlone(int row) { model_.MarkLeftAlone(row); }
  void ClearMarks() { model_.ClearMarks(); }
  RowMark MarkOf(int row) const { return model_.MarkOf(row); }

 signals:
  void rowChosen();

 protected:
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event) const override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  bool IsRow(int row) const { return row >= 0 && row < RowCount(); }

  ByteRowModel model_;
  // Set while the user's own input may move the selection.
  bool user_input_ = false;
  bool user_changed_selection_ = false;
  bool pressed_on_row_ = false;
};

}  // namespace vellicor::ui
