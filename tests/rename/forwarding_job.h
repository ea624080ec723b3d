// A job that hands everything to an in-memory job; a test overrides only
// what it watches or changes.
#pragma once

#include "rename/job/in_memory_job.h"

namespace vellicor::testing {

class ForwardingJob : public Job {
 public:
  // Keeps only a reference, so the wrapped job must outlive this one.
  explicit ForwardingJob(InMemoryJob& job) : job_(job) {}

  // Hands out the wrapped job's own list: rows changed through it pass no method of this class. To
  // watch them, override this getter to return a list of the test's own, and likewise NewNames().
  RowList& Sources() override { return job_.Sources(); }
  RowList& NewNames() override { return job_.NewNames(); }
  ListedPaths& Listed() override { return job_.Listed(); }
  const RowList& ModuleFiles() const override { return job_.ModuleFiles(); }
  std::string CurrentFolderText() const override { return job_.CurrentFolderText(); }
  std::string CorrectionText() const override { return job_.CorrectionText(); }
  void SetCorrectionText(const std::string& text) override { job_.SetCorrectionText(text); }
  JobPhase Phase() const override { return job_.Phase(); }
  void SetPhase(JobPhase phase) override { job_.SetPhase(phase); }
  void ShowNotice(const UserText& text) override { job_.ShowNotice(text); }
  void ReportProgress(int rows_done, int rows_total) override {
    job_.ReportProgress(rows_done, rows_total);
  }
  FileServices& Files() override { return job_.Files(); }
  const JournalFolder* RunJournals() const override { return job_.RunJournals(); }

 private:
  // Private, so an override in a derived class passes a call on through the base version, such as
  // ForwardingJob::SetPhase(phase).
  InMemoryJob& job_;
};

}  // namespace vellicor::testing
