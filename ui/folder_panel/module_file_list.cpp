#include "ui/folder_panel/module_file_list.h"

#include <QItemSelectionModel>

#include "listing/folder_listing.h"
#include "listing/folder_path.h"
#include "rename/base/errors.h"
#include "rename/files/system_calls.h"
#include "ui/folder_panel/folder_read_error.h"
#include "ui/folder_panel/name_list_model.h"

namespace vellicor::ui {

// The list operations over the model and the view's selection.
class ModuleFileList::RowView final : public RowList {
 public:
  RowView(NameListModel& model, QListView& view) : model_(model), view_(view) {}

  int RowCount() const override { return model_.rowCount(); }
  std::string RowText(int row) const override {
    if (!IsRow(row)) throw RowIndexError();
    return model_.Names()[static_cast<std::size_t>(row)];
  }
  void AppendRow(const std::string& text) override { model_.Append(text); }
  void ClearRows() override { model_.SetNames({}); }
  void ReplaceRow(int row, const std::string& text) override {
    if (!IsRow(row)) throw RowIndexError();
    model_.Replace(static_cast<std::size_t>(row), text);
  }
  int SelectedRow() const override {
    const QModelIndexList selected = view_.selectionModel()->selectedRows();
    return selected.isEmpty() ? kNoRow : selected.front().row();
  }
  void SelectRow(int row) override {
    // The view has no click handler of the program's, so selecting runs none.
    if (IsRow(row)) {
      view_.setCurrentIndex(model_.index(row));
    } else {
      view_.selectionModel()->clear();
    }
  }

 private:
  bool IsRow(int row) const { return row >= 0 && row < RowCount(); }
  NameListModel& model_;
  QListView& view_;
};

ModuleFileList::ModuleFileList(SystemCalls& calls, QWidget* parent)
    : ListView(parent),
      calls_(calls),
      model_(new NameListModel(this)),
      rows_(std::make_unique<RowView>(*model_, *this)),
      directory_(listing::ProcessFolder()) {
  setModel(model_);
  setUniformItemSizes(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // When there is nothing to list, the user can still move to a folder that can be read.
  (void)List();
}

ModuleFileList::~ModuleFileList() = default;

const RowList& ModuleFileList::Rows() const { return *rows_; }

std::string ModuleFileList::Folder() const { return directory_; }

void ModuleFileList::SetFolder(const std::string& folder) {
  const std::string wanted = listing::NormalizeFolder(folder, directory_);
  // Compared by bytes: folders whose names differ only in letter case are different
  // folders here, and listing the wrong one would make Add join names of one folder
  // with the path of another.
  if (listed_ && wanted == directory_) return;
  directory_ = wanted;
  ListOrThrow();
}

void ModuleFileList::Refresh() { ListOrThrow(); }

Status ModuleFileList::List() {
  listed_ = false;
  model_->SetNames({});
  auto names = listing::ListModuleFiles(calls_, directory_);
  if (!names) return names.error();
  model_->SetNames(std::move(names).value());
  listed_ = true;
  return {};
}

void ModuleFileList::ListOrThrow() {
  if (const Status listed = List(); !listed) throw FolderReadError(listed.error(), directory_);
}

}  // namespace vellicor::ui
