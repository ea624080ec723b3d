#include "rename/files/case_only_rename.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <string>

#include "rename/files/known_folder_names.h"
#include "rename/files/letter_case.h"
#include "rename/files/move_path.h"
#include "rename/files/no_replace_rename.h"
#include "rename/files/owned_fd.h"

namespace vellicor {

namespace {

bool MaySpellTheSameFile(const struct stat& a, const struct stat& b) {
  return (a.st_mode & S_IFMT) == (b.st_mode & S_IFMT) && a.st_size == b.st_size &&
         a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// The name with the letter case of each ASCII letter turned round; with keep_first, all but
// the first letter.
std::string OtherCase(const std::string& name, bool keep_first = false) {
  std::string turned = name;
  bool kept = !keep_first;
  for (char& c : turned) {
    const bool small = c >= 'a' && c <= 'z';
    if (!small && !(c >= 'A' && c <= 'Z')) continue;
    if (!kept) {
      kept = true;
      continue;
    }
    c = static_cast<char>(small ? c - 'a' + 'A' : c - 'A' + 'a');
  }
  return turned;
}

// A name to ask whether the folder tells letter case apart: the source's name in other
// letter case, but never the target's (a copy of the source may stand there); empty when no
// such name exists.
std::string CaseProbeFor(const std::string& source_name, const std::string& target_name) {
  std::string probe = OtherCase(source_name);
  if (probe == target_name) probe = OtherCase(source_name, true);
  return probe == source_name ? std::string() : probe;
}

// Whether the folder plainly tells letter case apart: the source under another spelling is no
// file at all. There, the target exists with exactly its bytes.
bool TellsCaseApart(SystemCalls& calls, int folder, const std::string& source_name,
                    const std::string& target_name) {
  const std::string probe = CaseProbeFor(source_name, target_name);
  if (probe.empty()) return false;
  struct stat status {};
  return calls.Fstatat(folder, probe.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT;
}

// The names differ in letter case only: nothing else can be one file under two spellings.
bool MayBeOneNameInOtherCase(const std::string& source_name, const std::string& target_name) {
  return source_name != target_name && !source_name.empty() && !target_name.empty() &&
         SameNameIgnoringLetterCase(source_name, target_name);
}

// The decision and the move, within the open folder.
Status RenameCaseOnlyIn(SystemCalls& calls, KnownFolderNames& known, int folder,
                        const std::string& source_name, const std::string& target_name) {
  const SystemError taken{EEXIST};
  // Two spellings of one file have one size, one time and one kind; most
  // targets that are really taken differ in one of them, and are refused
  // without reading the whole folder for each.
  struct stat from_status {};
  struct stat to_status {};
  if (calls.Fstatat(folder, source_name.c_str(), &from_status, AT_SYMLINK_NOFOLLOW) == 0 &&
      calls.Fstatat(folder, target_name.c_str(), &to_status, AT_SYMLINK_NOFOLLOW) == 0) {
    if (!MaySpellTheSameFile(from_status, to_status)) return taken;
    // A copy of the source (`cp -p`, a restored backup) has its kind, size and time too:
    // one more look, not a read of the whole folder for each, where letter case counts.
    if (TellsCaseApart(calls, folder, source_name, target_name)) return taken;
  }
  // What comes this far is a change of letter case, or, rarely, a copy under a spelling of its
  // source's name that the look above could not tell apart (a letter beyond ASCII, a third
  // spelling beside them). One folder of a case-insensitive file system cannot hold two
  // spellings of one name, so two entries under spellings of the target are two files, and the
  // target may be the other one. The one entry may be listed in the target's spelling rather
  // than the source's: lowntfs-3g with ignore_case lists every name in small letters. None at
  // all is a listing that tells nothing: the target counts as taken. The folder's names are
  // read once for all such questions in it, and kept up to date with each move made here;
  // every step below refuses to replace, so that even a file put there by another since fails
  // safely.
  if (known.SpellingsIn(calls, folder, target_name) != 1U) return taken;

  const std::string temporary = TemporaryNameFor(target_name);
  const Status hidden =
      RenameWithoutReplacing(calls, folder, source_name.c_str(), folder, temporary.c_str());
  if (!hidden) return hidden;
  known.Moved(folder, source_name, folder, temporary);

  Status renamed =
      RenameWithoutReplacing(calls, folder, temporary.c_str(), folder, target_name.c_str());
  if (renamed) {
    known.Moved(folder, temporary, folder, target_name);
    return renamed;
  }
  // The guess was wrong, or another moved in meanwhile: the folder is read again when asked.
  known.Forget(folder);
  // Back to the source's own name; should even that fail, the file keeps the hidden one.
  (void)RenameWithoutReplacing(calls, folder, temporary.c_str(), folder, source_name.c_str());
  return renamed;
}

}  // namespace

Status RenameCaseOnly(SystemCalls& calls, const std::string& from, const std::string& to) {
  const SystemError taken{EEXIST};
  const MovePath source = SplitMovePath(from);
  const MovePath target = SplitMovePath(to);
  // The folders are compared as written: device and inode numbers are not a
  // reliable same-file test on these file systems. Names that differ in more than letter case
  // are two names: the target is another file (chain1.it to chain2.IT beside chain2.it), refused
  // without a look at the folder.
  if (source.folder != target.folder || !MayBeOneNameInOtherCase(source.name, target.name)) {
    return taken;
  }

  OwnedFd folder(
      calls, calls.Openat(AT_FDCWD, source.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0));
  if (!folder.valid()) return taken;
  KnownFolderNames known;  // a folder opened for this one move
  return RenameCaseOnlyIn(calls, known, folder.get(), source.name, target.name);
}

Status RenameCaseOnly(SystemCalls& calls, KnownFolderNames& known, int folder,
                      const std::string& source_name, const std::string& target_name) {
  if (!MayBeOneNameInOtherCase(source_name, target_name)) return SystemError{EEXIST};
  return RenameCaseOnlyIn(calls, known, folder, source_name, target_name);
}

}  // namespace vellicor
