#include "rename/journal/journal_trust.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "rename/base/system_words.h"
#include "rename/journal/folder_ancestry.h"

namespace vellicor {

namespace {

constexpr mode_t kPrivateFolder = 0700;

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
}  // namespace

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
  if (auto above = DistrustedAncestor(calls, folder.path, std::getenv("HOME"))) {
    return JournalFault{{}, std::move(above->why), std::move(above->path)};
  }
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
  if (fault.distrust) {
    return UserText(*fault.distrust).With(fault.above.empty() ? path : fault.above);
  }
  return UnreadableText(path, fault.system_error);
}

UserText UnreadableText(const std::string& path, SystemError error) {
  return UserText("Journal", "%1: cannot be read (%2)").With(path).With(SystemWords(error));
}

Status SyncFolder(SystemCalls& calls, int folder_fd) {
  if (calls.Fsync(folder_fd) == 0 || errno == EINVAL || errno == ENOSYS) return {};
  return SystemError{errno};
}
}  // namespace vellicor
