#include "rename/journal/journal_names.h"

#include <sys/file.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>

#include "rename/files/move_path.h"
#include "rename/journal/journal_trust.h"

namespace vellicor {

namespace {

constexpr const char* kRunSuffix = ".run";
constexpr const char* kUndoSuffix = ".undo";

std::string FileName(std::uint64_t number, const char* suffix) {
  char digits[32];
  std::snprintf(digits, sizeof digits, "%08llu", static_cast<unsigned long long>(number));
  return digits + std::string(suffix);
}

constexpr std::size_t kNumberDigits = 8;

// The number of a journal's name, when the name is exactly as we write it.
std::optional<std::uint64_t> NumberOf(const std::string& name, const char* suffix) {
  const std::size_t suffix_length = std::strlen(suffix);
  if (name.size() != kNumberDigits + suffix_length ||
      name.compare(kNumberDigits, suffix_length, suffix) != 0) {
    return std::nullopt;
  }
  std::uint64_t number = 0;
  const char* end = name.data() + kNumberDigits;
  const auto [stop, error] = std::from_chars(name.data(), end, number);
  if (error != std::errc() || stop != end || number == 0 || number > kLastJournalNumber) {
    return std::nullopt;
  }
  return number;
}

// Removes the journal unless a running program holds it.
void RemoveUnlessHeld(SystemCalls& calls, int folder_fd, const std::string& name,
                      const std::string& with = {}) {
  const auto file = OpenJournalFile(calls, folder_fd, name);
  if (!file || calls.Flock(file.value().get(), LOCK_EX | LOCK_NB) != 0) return;
  // A journal that stays is only one more to remove at the next run.
  if (!with.empty()) (void)calls.Unlinkat(folder_fd, with.c_str(), 0);
  (void)calls.Unlinkat(folder_fd, name.c_str(), 0);
}
}  // namespace

std::string RunFileName(std::uint64_t number) { return FileName(number, kRunSuffix); }

std::string UndoFileName(std::uint64_t number) { return FileName(number, kUndoSuffix); }

Result<JournalNames, SystemError> ListJournals(SystemCalls& calls, int folder_fd) {
  const auto entries = calls.ReadFolder(folder_fd);
  if (!entries) return entries.error();
  JournalNames names;
  for (const DirectoryEntry& entry : entries.value()) {
    const std::string& name = entry.name;
    if (const auto run = NumberOf(name, kRunSuffix)) names.runs.push_back(*run);
    if (const auto undo = NumberOf(name, kUndoSuffix)) names.undos.push_back(*undo);
    if (IsHiddenTemporaryName(name)) names.unnamed.push_back(name);
  }
  std::sort(names.runs.begin(), names.runs.end());
  std::sort(names.undos.begin(), names.undos.end());
  return names;
}

void RemoveOldJournals(SystemCalls& calls, int folder_fd, std::size_t keep) {
  const auto listed = ListJournals(calls, folder_fd);
  if (!listed) return;
  const JournalNames& names = listed.value();
  const std::size_t old = names.runs.size() > keep ? names.runs.size() - keep : 0;
  // A run still going on, or being undone, holds its journal locked.
  for (std::size_t i = 0; i < old; ++i) {
    RemoveUnlessHeld(calls, folder_fd, RunFileName(names.runs[i]), UndoFileName(names.runs[i]));
  }
  for (const std::uint64_t undo : names.undos) {
    if (!std::binary_search(names.runs.begin(), names.runs.end(), undo)) {
      RemoveUnlessHeld(calls, folder_fd, UndoFileName(undo));
    }
  }
  for (const std::string& unnamed : names.unnamed) RemoveUnlessHeld(calls, folder_fd, unnamed);
}

}  // namespace vellicor
