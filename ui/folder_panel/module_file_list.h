// The module file list: the module files of one folder as listing/ gives
// them to the window and the command line alike, each shown in its stored case.
#pragma once

#include <memory>
#include <string>

#include "rename/base/result.h"
#include "rename/base/row_list.h"
#include "ui/folder_panel/list_view.h"

namespace vellicor {
class SystemCalls;
}  // namespace vellicor

namespace vellicor::ui {

class NameListModel;

class ModuleFileList : public ListView {
  Q_OBJECT
 public:
  // Lists the process's current folder at once, read through `calls`; shows no names if it
  // cannot be read.
  explicit ModuleFileList(SystemCalls& calls, QWidget* parent = nullptr);
  ~ModuleFileList() override;

  // The rows as the renaming logic reads them.
  const RowList& Rows() const;
  // The folder last asked for, listed or not.
  std::string Folder() const;
  // The folder already listed (same bytes): nothing, not read again. Otherwise reads the
  // folder; on failure throws FileReadError and shows no names, and the next call with the
  // same folder tries again.
  void SetFolder(const std::string& folder);
  // Reads the folder again, as it is now (after a run has renamed its files); throws as
  // SetFolder.
  void Refresh();

 private:
  class RowView;
  // Reads directory_ into the list; on failure the list is left empty.
  Status List();
  // The same, for a reading the user asked for: a failure goes to the error box.
  void ListOrThrow();

  SystemCalls& calls_;
  NameListModel* model_;
  std::unique_ptr<RowView> rows_;
  std::string directory_;
  bool listed_ = false;
};

}  // namespace vellicor::ui
