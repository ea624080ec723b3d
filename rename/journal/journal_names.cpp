#include "rename/journal/journal_names.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <utility>

#include "rename/files/move_path.h"
#include "rename/journal/journal_checksum.h"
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

// Removes the journal unless a running program holds it. Closed before its name goes, so
// that FUSE leaves no stand-in for an open file; the folder, held alone by the caller, keeps
// any undo from taking it up meanwhile, and no run opens an old journal to write.
void RemoveUnlessHeld(SystemCalls& calls, int folder_fd, const std::string& name,
                      const std::string& with = {}) {
  {
    const auto file = OpenJournalFile(calls, folder_fd, name);
    if (!file || calls.Flock(file.value().get(), LOCK_EX | LOCK_NB) != 0) return;
  }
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
  std::vector<std::uint64_t> in_use = names.runs;
  in_use.insert(in_use.end(), names.undos.begin(), names.undos.end());
  names.order = RunOrder(std::move(in_use));
  names.order.Sort(names.runs);
  names.order.Sort(names.undos);
  return names;
}

bool JournalNames::HasRun(std::uint64_t number) const {
  return std::binary_search(runs.begin(), runs.end(), number, order);
}

bool JournalNames::HasUndo(std::uint64_t number) const {
  return std::binary_search(undos.begin(), undos.end(), number, order);
}

void RemoveOldJournals(SystemCalls& calls, int folder_fd, std::size_t keep) {
  const auto listed = ListJournals(calls, folder_fd);
  if (!listed) return;
  const JournalNames& names = listed.value();
  // Only while no undo is going on and no run is making its plan: a run holds the folder
  // shared from making its plan until it has it locked and named.
  if (calls.Flock(folder_fd, LOCK_EX | LOCK_NB) != 0) return;
  // Oldest first, also once the numbers have gone round.
  const std::size_t old = names.runs.size() > keep ? names.runs.size() - keep : 0;
  // A run still going on, or being undone, holds its journal locked.
  for (std::size_t i = 0; i < old; ++i) {
    RemoveUnlessHeld(calls, folder_fd, RunFileName(names.runs[i]), UndoFileName(names.runs[i]));
  }
  for (const std::uint64_t undo : names.undos) {
    if (!names.HasRun(undo)) {
      RemoveUnlessHeld(calls, folder_fd, UndoFileName(undo));
    }
  }
  for (const std::string& unnamed : names.unnamed) RemoveUnlessHeld(calls, folder_fd, unnamed);
  // An empty file under a run's name is the placeholder of a run killed while naming its plan.
  for (const std::uint64_t run : names.runs) {
    const std::string name = RunFileName(run);
    struct stat status {};
    if (calls.Fstatat(folder_fd, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(status.st_mode) && status.st_size == 0) {
      RemoveUnlessHeld(calls, folder_fd, name);
    }
  }
  // Closing the folder lets go of it too; until then a failure changes nothing.
  (void)calls.Flock(folder_fd, LOCK_UN);
}

namespace {

// What every journal of ours begins with, the separator after it included.
std::string HeaderStart() { return std::string(kJournalMagic) + '\t'; }

}  // namespace

bool HoldsOurHeader(SystemCalls& calls, int folder_fd, const std::string& name) {
  const auto file = OpenJournalFile(calls, folder_fd, name);
  if (!file) return false;
  const std::string start = HeaderStart();
  std::string bytes(start.size(), '\0');
  const ssize_t got = calls.Pread(file.value().get(), bytes.data(), bytes.size(), 0);
  return got == static_cast<ssize_t>(bytes.size()) && bytes == start;
}

}  // namespace vellicor
