#include "rename/journal/journal_store.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "rename/base/system_words.h"
#include "rename/files/move_path.h"
#include "rename/files/owned_fd.h"

namespace vellicor {

namespace {

constexpr mode_t kPrivateFolder = 0700;
constexpr const char* kRunSuffix = ".run";
constexpr const char* kUndoSuffix = ".undo";

bool Absolute(const char* path) { return path != nullptr && path[0] == '/'; }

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

// What another user could have written: anything not ours, or open to others.
std::optional<UserText> Distrust(const struct stat& status) {
  if (status.st_uid != ::geteuid()) return UserText("Journal", "%1 belongs to another user");
  if ((status.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
    return UserText("Journal", "%1 is writable by other users");
  }
  return std::nullopt;
}

UserText WrongKind(bool folder) {
  return folder ? UserText("Journal", "%1 is not a folder")
                : UserText("Journal", "%1 is not a regular file");
}

// Why the path cannot be opened as what it should be: a link or another kind
// of file is named as such, anything else by its error.
JournalFault OpenFault(SystemCalls& calls, int dir, const char* name, bool folder, int err) {
  struct stat status {};
  if (calls.Fstatat(dir, name, &status, AT_SYMLINK_NOFOLLOW) == 0) {
    if (folder && S_ISLNK(status.st_mode))
      return {{}, UserText("Journal", "%1 is a symbolic link")};
    if (folder ? !S_ISDIR(status.st_mode) : !S_ISREG(status.st_mode)) {
      return {{}, WrongKind(folder)};
    }
  }
  return {SystemError{err}, {}};
}

// The open descriptor, unless what it names could have been written by another user.
Result<OwnedFd, JournalFault> Trusted(SystemCalls& calls, OwnedFd fd, bool folder) {
  struct stat status {};
  if (calls.Fstat(fd.get(), &status) != 0) return JournalFault{SystemError{errno}, {}};
  const bool right_kind = folder ? S_ISDIR(status.st_mode) : S_ISREG(status.st_mode);
  std::optional<UserText> distrust = right_kind ? Distrust(status) : WrongKind(folder);
  if (distrust) return JournalFault{{}, std::move(distrust)};
  return fd;
}

// Makes the folder's missing parents and the folder itself; a new folder's
// name is synced in its parent so that it outlives a power loss with the
// journal inside it. Returns the errno of the first failure that matters.
int MakeFolders(SystemCalls& calls, const std::string& path) {
  int first_error = 0;
  for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
    const std::string prefix = path.substr(0, slash);
    if (!prefix.empty() && prefix.back() != '/') {
      if (calls.Mkdirat(AT_FDCWD, prefix.c_str(), kPrivateFolder) == 0) {
        const std::string parent = prefix.substr(0, std::max<std::size_t>(prefix.rfind('/'), 1));
        OwnedFd parent_fd(
            calls, calls.Openat(AT_FDCWD, parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0));
        // Without the sync the folder stands all the same; a power cut could only take it
        // back, and the journal with it, as it takes back a run that was going on.
        if (parent_fd.valid()) (void)calls.Fsync(parent_fd.get());
      } else if (errno != EEXIST && first_error == 0) {
        first_error = errno;
      }
    }
    if (slash == std::string::npos) break;
  }
  return first_error;
}

// Reads a whole open file from its start.
Result<std::string, SystemError> ReadWholeFile(SystemCalls& calls, int fd) {
  std::string bytes;
  struct stat status {};
  if (calls.Fstat(fd, &status) == 0 && status.st_size > 0) {
    bytes.reserve(static_cast<std::size_t>(status.st_size));
  }
  char buffer[1 << 16];
  for (;;) {
    const ssize_t got = calls.Read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      return SystemError{errno};
    }
    if (got == 0) return bytes;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
}

// "path:line: problem", as compilers name a place in a file.
Reason DefectText(const JournalFolder& folder, const std::string& name,
                  const JournalDefect& defect) {
  return {UserText("Journal", "%1:%2: %3")
              .With(folder.path + "/" + name)
              .With(std::to_string(defect.line))
              .With(defect.problem)};
}

Reason Unreadable(const std::string& path, SystemError error) {
  return {UnreadableText(path, error)};
}

}  // namespace

std::string StateFolderFor(const char* xdg_state_home, const char* home) {
  if (Absolute(xdg_state_home)) return std::string(xdg_state_home) + "/vellicor";
  if (Absolute(home)) return std::string(home) + "/.local/state/vellicor";
  return {};
}

std::string StateFolderFromEnvironment() {
  const char* home = std::getenv("HOME");
  std::string from_database;
  if (home == nullptr) {
    struct passwd entry {};
    struct passwd* found = nullptr;
    std::vector<char> buffer(16384);
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 &&
        found != nullptr && found->pw_dir != nullptr) {
      from_database = found->pw_dir;
      home = from_database.c_str();
    }
  }
  return StateFolderFor(std::getenv("XDG_STATE_HOME"), home);
}

Result<OwnedFd, JournalFault> OpenJournalFolder(const JournalFolder& folder, bool create) {
  if (folder.path.empty()) return JournalFault{SystemError{ENOENT}, {}};
  SystemCalls& calls = folder.calls;
  const int made = create ? MakeFolders(calls, folder.path) : 0;
  OwnedFd dir(calls, calls.Openat(AT_FDCWD, folder.path.c_str(),
                                  O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC, 0));
  if (!dir.valid()) {
    const int err = errno == ENOENT && made != 0 ? made : errno;
    return OpenFault(calls, AT_FDCWD, folder.path.c_str(), true, err);
  }
  auto trusted = Trusted(calls, std::move(dir), true);
  if (!trusted) return trusted;
  struct stat status {};
  if (create && calls.Fstat(trusted.value().get(), &status) == 0 && (status.st_mode & 077) != 0 &&
      calls.Fchmod(trusted.value().get(), kPrivateFolder) != 0) {
    // Others could read every path of every run: the folder is not used as it is.
    return JournalFault{SystemError{errno}, {}};
  }
  return trusted;
}

Result<OwnedFd, JournalFault> OpenJournalFile(SystemCalls& calls, int folder_fd,
                                              const std::string& name) {
  OwnedFd file(calls, calls.Openat(folder_fd, name.c_str(),
                                   O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0));
  if (!file.valid()) return OpenFault(calls, folder_fd, name.c_str(), false, errno);
  return Trusted(calls, std::move(file), false);
}

UserText FaultText(const std::string& path, const JournalFault& fault) {
  if (fault.distrust) return UserText(*fault.distrust).With(path);
  return UnreadableText(path, fault.system_error);
}

UserText UnreadableText(const std::string& path, SystemError error) {
  return UserText("Journal", "%1: cannot be read (%2)").With(path).With(SystemWords(error));
}

std::string RunFileName(std::uint64_t number) { return FileName(number, kRunSuffix); }

std::string UndoFileName(std::uint64_t number) { return FileName(number, kUndoSuffix); }

Result<JournalNames, SystemError> ListJournals(SystemCalls& calls, int folder_fd) {
  const auto entries = calls.ReadFolder(folder_fd);
  if (!entries) return entries.error();
  JournalNames names;
  for (const auto& entry : entries.value()) {
    if (const auto run = NumberOf(entry, kRunSuffix)) names.runs.push_back(*run);
    if (const auto undo = NumberOf(entry, kUndoSuffix)) names.undos.push_back(*undo);
    if (IsHiddenTemporaryName(entry)) names.unnamed.push_back(entry);
  }
  std::sort(names.runs.begin(), names.runs.end());
  std::sort(names.undos.begin(), names.undos.end());
  return names;
}

Status SyncFolder(SystemCalls& calls, int folder_fd) {
  if (calls.Fsync(folder_fd) == 0 || errno == EINVAL || errno == ENOSYS) return {};
  return SystemError{errno};
}

Timestamp Now() {
  struct timespec now {};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return {now.tv_sec, now.tv_nsec};
}

Result<StoredRun, Reason> LoadRun(const JournalFolder& folder, int folder_fd, std::uint64_t number,
                                  int* run_fd) {
  SystemCalls& calls = folder.calls;
  StoredRun stored;
  stored.number = number;
  const std::string run_name = RunFileName(number);
  Result<std::string, SystemError> bytes = std::string();
  {
    auto opened = OpenJournalFile(calls, folder_fd, run_name);
    if (!opened) return Reason{FaultText(folder.path + "/" + run_name, opened.error())};
    const int fd = opened.value().release();
    // Closed here unless the caller keeps it.
    OwnedFd owned(calls, run_fd != nullptr ? -1 : fd);
    if (run_fd != nullptr) *run_fd = fd;
    bytes = ReadWholeFile(calls, fd);
    if (!bytes) return Unreadable(folder.path + "/" + run_name, bytes.error());
  }
  auto run = ReadJournal(bytes.value());
  if (!run) return DefectText(folder, run_name, run.error());
  stored.run = std::move(run).value();
  if (stored.run.has_header && stored.run.kind != JournalKind::kRun) {
    return DefectText(folder, run_name,
                      {1, UserText("Journal", "this is the journal of an undo, not of a run")});
  }
  // A run's journal is named only once its plan is whole and synced: a plan
  // cut short under that name is damage, never what a crash leaves.
  if (!stored.run.planned) {
    std::size_t whole_lines = stored.run.has_header ? 1 : 0;
    for (const JournalEntry& entry : stored.run.entries) whole_lines += entry.checksum ? 2U : 1U;
    return DefectText(
        folder, run_name,
        {static_cast<int>(whole_lines) + 1, UserText("Journal", "the plan is cut short")});
  }

  const std::string undo_name = UndoFileName(number);
  auto undo_file = OpenJournalFile(calls, folder_fd, undo_name);
  if (!undo_file) {
    if (undo_file.error().system_error.number == ENOENT) return stored;
    return Reason{FaultText(folder.path + "/" + undo_name, undo_file.error())};
  }
  {
    const int undo_fd = undo_file.value().get();
    bytes = ReadWholeFile(calls, undo_fd);
    if (!bytes) return Unreadable(folder.path + "/" + undo_name, bytes.error());
  }
  auto undo = ReadJournal(bytes.value());
  if (!undo) return DefectText(folder, undo_name, undo.error());
  Journal& journal = undo.value();
  if (journal.has_header) {
    if (journal.kind != JournalKind::kUndo) {
      return DefectText(folder, undo_name,
                        {1, UserText("Journal", "this is the journal of a run, not of an undo")});
    }
    if (journal.undoes != run_name) {
      return DefectText(folder, undo_name,
                        {1, UserText("Journal", "this undo belongs to another run")});
    }
  }
  for (std::size_t i = 0; i < journal.marks.size(); ++i) {
    if (journal.marks[i] >= stored.run.entries.size()) {
      return DefectText(
          folder, undo_name,
          {journal.mark_lines[i],
           UserText("Journal", "the run has no entry %1").With(std::to_string(journal.marks[i]))});
    }
  }
  stored.undo = std::move(journal);
  return stored;
}

namespace {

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
