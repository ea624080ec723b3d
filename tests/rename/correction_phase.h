// Puts an in-memory job into the correction phase as Generate List leaves it,
// without reading any title: the source rows, the new-name rows, the phase.
#pragma once

#include <string>
#include <vector>

#include "rename/job/in_memory_job.h"

namespace vellicor::testing {

inline void EnterCorrectionPhase(InMemoryJob& job, const std::vector<std::string>& sources,
                                 const std::vector<std::string>& new_names) {
  for (const auto& row : sources) job.Sources().AppendRow(row);
  for (const auto& row : new_names) job.NewNames().AppendRow(row);
  job.SetPhase(JobPhase::kCorrecting);
}

// What Generate List does last: select the first new name and show it.
inline void SelectFirstNewName(InMemoryJob& job) {
  job.NewNames().SelectRow(0);
  job.SetCorrectionText(job.NewNames().RowText(0));
}

}  // namespace vellicor::testing
