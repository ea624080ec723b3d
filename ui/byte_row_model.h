// The rows of a list as the exact bytes, for a view that shows them readably.
// Appended rows reach the view in one batch (one insert notification), so a
// handler appending 100,000 rows does not pay for 100,000 view updates.
#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>
#include <QIcon>
#include <cstdint>
#include <string>
#include <vector>

#include "rename/base/row_store.h"

namespace vellicor::ui {

// What became of a row's file in the last run: it shows as an icon and as the row's
// accessible description and tip, never by colour alone.
enum class RowMark : std::uint8_t { kNone, kFailed, kLeftAlone };

class ByteRowModel final : public QAbstractListModel {
  Q_OBJECT

 public:
  // The exact bytes of a row, as a QByteArray.
  static constexpr int kBytesRole = Qt::UserRole;

  explicit ByteRowModel(QObject* parent = nullptr);

  // Every row, also those not yet announced to the views.
  int Count() const { return static_cast<int>(rows_.Size()); }
  std::string At(int row) const { return rows_.At(static_cast<std::size_t>(row)); }

  void Append(const std::string& text);
  void Replace(int row, const std::string& text);
  // With its mark; the rows after it move up with theirs.
  void Remove(int row);
  // Also takes every mark away.
  void Clear();

  // How the marks look: their icons, and the note of every row left alone.
  void SetMarkLook(QIcon failed, QIcon left_alone, QString left_alone_note);
  // `note` says why the row's file was not renamed.
  void MarkFailed(int row, const QString& note);
  void MarkLeftAlone(int row);
  void ClearMarks();
  RowMark MarkOf(int row) const;
  // Announces the rows appended since the last call to the views.
  void Publish();

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  // Kept compactly: a million rows in both lists are most of what the window holds.
  RowStore rows_;
  void SetMark(int row, RowMark mark);

  // As many as the rows, once any is marked. Only failed rows have notes of their own.
  std::vector<RowMark> marks_;
  QHash<int, QString> failure_notes_;
  QIcon failed_icon_;
  QIcon left_alone_icon_;
  QIcon blank_icon_;
  QString left_alone_note_;
  int published_ = 0;
  bool publish_queued_ = false;
};

}  // namespace vellicor::ui
