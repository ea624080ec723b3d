// A list model that holds names as bytes and shows their readable form, so a view over it
// needs no widget per row and a hundred thousand names cost one vector.
#pragma once

#include <QAbstractListModel>
#include <string>
#include <vector>

namespace vellicor::ui {

// The bytes of a row, as a QByteArray, for whoever needs them through the model.
inline constexpr int kNameBytesRole = Qt::UserRole;

class NameListModel final : public QAbstractListModel {
  Q_OBJECT
 public:
  using QAbstractListModel::QAbstractListModel;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;

  const std::vector<std::string>& Names() const { return names_; }
  void SetNames(std::vector<std::string> names);
  void Append(const std::string& name);
  void Replace(std::size_t row, const std::string& name);

 private:
  std::vector<std::string> names_;
};

}  // namespace vellicor::ui
