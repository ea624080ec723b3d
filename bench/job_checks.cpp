#include "bench/job_checks.h"

#include <stdexcept>

namespace vellicor::bench {

void ExpectGeneratedAll(Job& job) {
  if (job.NewNames().RowCount() != job.Sources().RowCount()) {
    throw std::runtime_error("Generate List stopped after " +
                             std::to_string(job.NewNames().RowCount()) + " rows");
  }
}

std::vector<std::pair<std::string, std::string>> PlannedMoves(Job& job) {
  std::vector<std::pair<std::string, std::string>> moves;
  for (int row = 0; row < job.NewNames().RowCount(); ++row) {
    std::string from = job.Sources().RowText(row);
    std::string to = job.NewNames().RowText(row);
    if (from != to) moves.emplace_back(std::move(from), std::move(to));
  }
  return moves;
}

void ExpectRenamed(const std::vector<std::string>& notices, std::size_t moves) {
  const std::string expected = std::to_string(moves) + " Files Renamed.";
  if (notices.size() != 1 || notices.front() != expected) {
    throw std::runtime_error("Rename All Files said \"" +
                             (notices.empty() ? std::string() : notices.front()) +
                             "\" first, expected only \"" + expected + "\"");
  }
}

}  // namespace vellicor::bench
