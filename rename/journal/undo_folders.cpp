#include "rename/journal/undo_folders.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <utility>

#include "rename/files/move_path.h"

namespace vellicor {

UndoFolders::~UndoFolders() {
  for (Held& held : held_) Release(held);
}

void UndoFolders::Release(Held& held) {
  // Only looked at and moved in and out of: a failed close changes nothing.
  if (held.handle >= 0) (void)files_.Close(held.handle);
  if (held.fd >= 0) (void)calls_.Close(held.fd);
  held = Held{};
}

UndoFolders::Held& UndoFolders::Hold(const std::string& folder, const Held* keep) {
  for (Held& held : held_) {
    if (!held.path.empty() && held.path == folder) return held;
  }
  // The folder the files are in takes the first, the one they go back to the other unless it
  // is the same: along a stretch of entries both stay.
  Held& held = &held_[0] == keep ? held_[1] : held_[0];
  Release(held);
  held.path = folder;
  auto opened = files_.OpenFolder(folder);
  if (!opened) {
    held.system_error = opened.error();
    return held;
  }
  held.handle = opened.value().handle;
  const int fd = calls_.Openat(AT_FDCWD, folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC, 0);
  struct stat status {};
  if (fd < 0 || calls_.Fstat(fd, &status) != 0) {
    held.system_error = SystemError{errno};
    if (fd >= 0) (void)calls_.Close(fd);
    return held;
  }
  held.fd = fd;
  if (static_cast<std::uint64_t>(status.st_dev) != opened.value().status.device ||
      static_cast<std::uint64_t>(status.st_ino) != opened.value().status.inode) {
    // Another folder put in its place between the two openings: left for the next undo.
    const std::string path = std::move(held.path);
    Release(held);
    held.path = path;
    held.system_error = SystemError{EAGAIN};
  }
  return held;
}

UndoFolders::Place UndoFolders::PlaceIn(const Held& held, std::string name,
                                        const std::string& path) const {
  Place place;
  place.name = {held.handle, std::move(name), path};
  place.fd = held.fd;
  place.system_error = held.system_error;
  return place;
}

UndoFolders::Places UndoFolders::Reach(const std::string& now, const std::string& back) {
  MovePath now_parts = SplitMovePath(now);
  MovePath back_parts = SplitMovePath(back);
  const Held& now_folder = Hold(now_parts.folder, nullptr);
  const Held& back_folder = Hold(back_parts.folder, &now_folder);
  return {PlaceIn(now_folder, std::move(now_parts.name), now),
          PlaceIn(back_folder, std::move(back_parts.name), back)};
}

}  // namespace vellicor
