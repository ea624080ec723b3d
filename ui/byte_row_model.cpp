#include "ui/byte_row_model.h"

#include <QMetaObject>

#include "listing/readable_name.h"

namespace vellicor::ui {

ByteRowModel::ByteRowModel(QObject* parent) : QAbstractListModel(parent) {}

void ByteRowModel::Append(const std::string& text) {
  rows_.append(QByteArray(text.data(), static_cast<qsizetype>(text.size())));
  if (!publish_queued_) {
    // Views catch up once control returns to the event loop, at the latest.
    publish_queued_ = true;
    QMetaObject::invokeMethod(this, &ByteRowModel::Publish, Qt::QueuedConnection);
  }
}

void ByteRowModel::Publish() {
  publish_queued_ = false;
  if (published_ == Count()) return;
  beginInsertRows(QModelIndex(), published_, Count() - 1);
  published_ = Count();
  endInsertRows();
}

void ByteRowModel::Replace(int row, const std::string& text) {
  rows_[row] = QByteArray(text.data(), static_cast<qsizetype>(text.size()));
  if (row < published_) {
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed);
  }
}

void ByteRowModel::Clear() {
  beginResetModel();
  rows_.clear();
  published_ = 0;
  endResetModel();
}

int ByteRowModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : published_;
}

QVariant ByteRowModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= published_) return {};
  const QByteArray& row = rows_[index.row()];
  switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
      return listing::ReadableName(
          std::string_view(row.constData(), static_cast<std::size_t>(row.size())));
    case kBytesRole: return row;
    default: return {};
  }
}

}  // namespace vellicor::ui
