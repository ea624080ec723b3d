// Puts an in-memory job into the correction phase as Generate List leaves it,
// without reading any title: the source rows, the new-name rows, the flags.
#pragma once

#include <string>
#include <vector>

#include "rename/job/in_memory_job.h"

namespace vellicor::testing {

inline void EnterCorrectionPhase(InMemoryJob& job, const std::vector<std::string>& sources,
                                 const std::vector<std::string>& new_names) {
  for (const auto& row : sources) job.ListBox1().AppendRow(row);
  for (const auto& row : new_names) job.ListBox2().AppendRow(row);
  for (auto button : {JobButton::Button1, JobButton::Button2, JobButton::Button4}) {
    job.SetButtonEnabled(button, false);
  }
  job.SetButtonEnabled(JobButton::Button5, true);
  job.SetButtonEnabled(JobButton::Button6, true);
}

// What Generate List does last: select row 0 of ListBox2 and show it.
inline void SelectFirstNewName(InMemoryJob& job) {
  job.ListBox2().SelectRow(0);
  job.SetEdit1Text(job.ListBox2().RowText(0));
}

}  // namespace vellicor::testing
