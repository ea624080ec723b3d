// libFuzzer target: any bytes as a journal. An input whose first byte is odd
// has the checksum added to each of its lines first (chained, where the header
// says version 2), so that the fuzzer gets past the checksums to the records
// behind them.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "rename/journal/journal_format.h"
#include "tests/fuzz/journal_properties.h"

namespace {

std::string WithChecksums(std::string_view lines) {
  std::string text;
  for (std::size_t end; (end = lines.find('\n')) != std::string_view::npos;) {
    text.append(lines.substr(0, end)).append("\t00000000\n");
    lines.remove_prefix(end + 1);
  }
  return vellicor::SealedJournal(std::move(text), vellicor::testing::kFuzzJournalName) +
         std::string(lines);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::string checksummed;
  if (!bytes.empty() && (data[0] & 1U) != 0) {
    checksummed = WithChecksums(bytes.substr(1));
    bytes = checksummed;
  }
  const std::string violation = vellicor::testing::JournalPropertyViolation(bytes);
  if (!violation.empty()) {
    std::fprintf(stderr, "journal reader: %s\n", violation.c_str());
    std::abort();
  }
  return 0;
}
