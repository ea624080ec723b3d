/*
 * Keeps a flat list of names as bytes and tells attached views about each change. Whole lists go
 * in through SetNames, single rows through Append and Replace, and data converts a name to
 * readable text only when a view asks for it.
 */
#include "ui/folder_panel/name_list_model.h"

#include <QByteArray>

#include "listing/readable_name.h"

namespace vellicor::ui {

int NameListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(names_.size());
}

QVariant NameListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const std::string& name = names_[static_cast<std::size_t>(index.row())];
  if (role == Qt::DisplayRole) return listing::ReadableName(name);
  if (role == kNameBytesRole) return QByteArray(name.data(), static_cast<qsizetype>(name.size()));
  return {};
}

void NameListModel::SetNames(std::vector<std::string> names) {
  beginResetModel();
  names_ = std::move(names);
  endResetModel();
}

void NameListModel::Append(const std::string& name) {
  const int row = rowCount();
  // The new row's number must be announced before the vector grows; here first and last are the
  // same row.
  beginInsertRows(QModelIndex(), row, row);
  names_.push_back(name);
  endInsertRows();
}

// Does not check the row: the caller must pass one below rowCount(). Only that row is redrawn, and
// the selection stays.
void NameListModel::Replace(std::size_t row, const std::string& name) {
  names_[row] = name;
  const QModelIndex changed = index(static_cast<int>(row));
  emit dataChanged(changed, changed);
}

}  // namespace vellicor::ui
