// The job without a window: lists in row stores, the notice box as a record of
// the texts shown. Every behaviour of the renaming logic runs through it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "rename/base/row_store.h"
#include "rename/job/job.h"

namespace vellicor {

class MemoryRowList final : public RowList {
 public:
  MemoryRowList() = default;
  explicit MemoryRowList(const std::vector<std::string>& rows);

  int RowCount() const override;
  std::string RowText(int row) const override;
  void AppendRow(const std::string& text) override;
  void ClearRows() override;
  void ReplaceRow(int row, const std::string& text) override;
  void RemoveRow(int row) override;
  int SelectedRow() const override { return selected_; }
  void SelectRow(int row) override;

  // Every row, copied.
  std::vector<std::string> Rows() const;

 private:
  bool IsRow(int row) const;
  RowStore rows_;
  int selected_ = kNoRow;
};

class InMemoryJob final : public Job {
 public:
  // journals: where Rename All Files journals its run; nullptr: nowhere.
  explicit InMemoryJob(FileServices& files, const JournalFolder* journals = nullptr);

  RowList& Sources() override { return sources_; }
  RowList& NewNames() override { return new_names_; }
  ListedPaths& Listed() override { return listed_; }
  const RowList& ModuleFiles() const override { return module_files_; }
  std::string CurrentFolderText() const override { return folder_; }
  std::string CorrectionText() const override { return correction_text_; }
  void SetCorrectionText(const std::string& text) override { correction_text_ = text; }
  JobPhase Phase() const override { return phase_; }
  void SetPhase(JobPhase phase) override { phase_ = phase; }
  void ShowNotice(const UserText& text) override;
  void ReportProgress(int rows_done, int rows_total) override;
  FileServices& Files() override { return files_; }
  const JournalFolder* RunJournals() const override { return journals_; }

  // What the folder panel would show: the current folder and its module files.
  void ShowFolder(std::string folder, const std::vector<std::string>& file_names);

  // A front end without a window passes each notice and each progress report on as the run
  // goes; the notices are recorded either way, in English.
  void OnNotice(std::function<void(const UserText& text)> show) { on_notice_ = std::move(show); }
  void OnProgress(std::function<void(int rows_done, int rows_total)> report) {
    on_progress_ = std::move(report);
  }

  const MemoryRowList& SourceRows() const { return sources_; }
  const MemoryRowList& NewNameRows() const { return new_names_; }
  const std::vector<std::string>& Notices() const { return notices_; }

 private:
  FileServices& files_;
  const JournalFolder* journals_;
  MemoryRowList sources_;
  MemoryRowList new_names_;
  ListedPaths listed_;
  MemoryRowList module_files_;
  std::string folder_;
  std::string correction_text_ = kStartCorrectionText;
  JobPhase phase_ = JobPhase::kCollecting;
  std::vector<std::string> notices_;
  std::function<void(const UserText&)> on_notice_;
  std::function<void(int, int)> on_progress_;
};

}  // namespace vellicor
