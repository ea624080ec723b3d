// The rows of a list as the exact bytes, for a view that shows them readably.
// Appended rows reach the view in one batch (one insert notification), so a
// handler appending 100,000 rows does not pay for 100,000 view updates.
#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QList>
#include <string>

namespace vellicor::ui {

class ByteRowModel final : public QAbstractListModel {
  Q_OBJECT

 public:
  // The exact bytes of a row, as a QByteArray.
  static constexpr int kBytesRole = Qt::UserRole;

  explicit ByteRowModel(QObject* parent = nullptr);

  // Every row, also those not yet announced to the views.
  int Count() const { return static_cast<int>(rows_.size()); }
  const QByteArray& At(int row) const { return rows_[row]; }

  void Append(const std::string& text);
  void Replace(int row, const std::string& text);
  void Clear();
  // Announces the rows appended since the last call to the views.
  void Publish();

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  QList<QByteArray> rows_;
  int published_ = 0;
  bool publish_queued_ = false;
};

}  // namespace vellicor::ui
