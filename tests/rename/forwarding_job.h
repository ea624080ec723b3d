// A job that hands everything to an in-memory job; a test overrides only
// what it watches or changes.
#pragma once

#include "rename/job/in_memory_job.h"

namespace vellicor::testing {

class ForwardingJob : public Job {
 public:
  explicit ForwardingJob(InMemoryJob& job) : job_(job) {}

  RowList& ListBox1() override { return job_.ListBox1(); }
  RowList& ListBox2() override { return job_.ListBox2(); }
  const RowList& FileBox() const override { return job_.FileBox(); }
  std::string CurrentFolderText() const override { return job_.CurrentFolderText(); }
  std::string Edit1Text() const override { return job_.Edit1Text(); }
  void SetEdit1Text(const std::string& text) override { job_.SetEdit1Text(text); }
  bool ButtonEnabled(JobButton button) const override { return job_.ButtonEnabled(button); }
  void SetButtonEnabled(JobButton button, bool enabled) override {
    job_.SetButtonEnabled(button, enabled);
  }
  void ShowNotice(const std::string& text) override { job_.ShowNotice(text); }
  void ReportProgress(int rows_done, int rows_total) override {
    job_.ReportProgress(rows_done, rows_total);
  }
  FileServices& Files() override { return job_.Files(); }
  const JournalFolder* RunJournals() const override { return job_.RunJournals(); }

 private:
  InMemoryJob& job_;
};

}  // namespace vellicor::testing
